#include "contracts/pickers/ContractPriceRules.h"

#include "platform/runtime/values/Text.h"

namespace kantova::contracts {

namespace {

using runtime::Decimal;

constexpr int kFamilyTab = 5;
constexpr int kPresentationTab = 6;

std::string quoted(const std::string& text) {
  std::string out;
  for (char c : text) {
    out += c;
    if (c == '\'')
      out += '\'';
  }
  return out;
}

}  // namespace

PriceRow priceRow(const PriceInputs& in) {
  PriceRow row;
  row.instalments = in.instalments == 0 ? runtime::Short{1} : in.instalments;
  const bool foreign = runtime::upper(runtime::clip(in.currency)) != runtime::upper(runtime::clip(in.national));
  const Decimal unit = foreign ? in.price * in.rate : in.price;
  row.inPesos = (unit * Decimal(row.instalments)).rounded(3);
  const Decimal hundred(100);
  row.bonified = ((Decimal(1) - in.bonus.divide(hundred)) * row.inPesos).rounded(4);
  row.shownPrice = in.price.rounded(4);
  if (in.withVat) {
    const Decimal vat = Decimal(1) + in.vatRate.divide(hundred);
    row.inPesos = (row.inPesos * vat).rounded(3);
    row.bonified = (row.bonified * vat).rounded(4);
    row.shownPrice = (row.shownPrice * vat).rounded(4);
  }
  return row;
}

bool priceListPermitted(runtime::Long user, runtime::Byte flag, bool userRow) {
  if (user == -1 || (flag != 0 && flag != 1))
    return true;
  return flag == 1 ? userRow : !userRow;
}

ProductCondition productCondition(int tab, runtime::Long family, const std::string& presentation,
                                  const std::string& typed, const std::string& unit) {
  ProductCondition c;
  const std::string code(runtime::clip(presentation));
  if (tab == kFamilyTab) {
    c.text = c.sql = "A.Vendible = 1 AND A.Activo = 1 And A.Id_Familia = " + std::to_string(family);
  } else if (tab == kPresentationTab) {
    c.text = "A.Vendible = 1 AND A.Activo = 1 And A.Id_Present = '" + quoted(code) + "'";
    c.sql = "A.Vendible = 1 AND A.Activo = 1 And A.Id_Present = ?";
    c.params.emplace_back(code);
  } else {
    c.text = c.sql = "+A.Vendible = 1 AND A.Activo = 1";
  }
  const std::string filter(runtime::clip(typed));
  if (!filter.empty()) {
    c.text += " AND A.Descripcion_Detallada LIKE('%" + quoted(filter) + "%')";
    c.sql += " AND A.Descripcion_Detallada LIKE ?";
    c.params.emplace_back("%" + filter + "%");
  }
  const std::string working(runtime::clip(unit));
  if (!working.empty()) {
    c.text += " And (A.Id_Unid_Negocio = '" + quoted(working) +
              "' Or A.Id_Unid_Negocio is Null  Or A.Id_Unid_Negocio = '')";
    c.sql += " And (A.Id_Unid_Negocio = ? Or A.Id_Unid_Negocio is Null  Or A.Id_Unid_Negocio = '')";
    c.params.emplace_back(working);
  }
  return c;
}

}  // namespace kantova::contracts
