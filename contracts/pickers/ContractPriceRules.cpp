/*
 * Holds the price arithmetic, the price-list permission and the product condition of the contract
 * price query as functions of their arguments, with no window or database access of their own.
 */
#include "contracts/pickers/ContractPriceRules.h"

#include "platform/runtime/values/Text.h"

namespace kantova::contracts {

namespace {

using runtime::Decimal;

constexpr int kFamilyTab = 5;
constexpr int kPresentationTab = 6;

}  // namespace

// Price 10 at rate 2 with 3 instalments gives 60 in pesos; a 10 % bonus leaves 54; 21 % VAT makes
// them 72.6 and 65.34. The shown price takes neither rate nor instalments: 12.1. A foreign price
// with rate 0 gives 0 pesos.
PriceRow priceRow(const PriceInputs& in) {
  PriceRow row;
  row.instalments = in.instalments == 0 ? runtime::Short{1} : in.instalments;
  const bool foreign = runtime::upper(runtime::clip(in.currency)) != runtime::upper(runtime::clip(in.national));
  const Decimal unit = foreign ? in.price * in.rate : in.price;
  row.inPesos = (unit * Decimal(row.instalments)).rounded(3);
  const Decimal hundred(100);
  // Must precede the VAT step: it starts from the untaxed amount, and both are taxed below.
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
  if (tab == kFamilyTab)
    c.add("A.Vendible = 1 AND A.Activo = 1 And A.Id_Familia = " + std::to_string(family));
  else if (tab == kPresentationTab)
    c.add("A.Vendible = 1 AND A.Activo = 1 And A.Id_Present = ?", runtime::Value(runtime::clip(presentation)));
  else
    c.add("+A.Vendible = 1 AND A.Activo = 1");
  const std::string filter(runtime::clip(typed));
  if (!filter.empty())
    c.add(" AND A.Descripcion_Detallada LIKE(?)", runtime::Value("%" + filter + "%"));
  // A blank unit adds no clause; otherwise products without a unit stay listed too.
  const std::string working(runtime::clip(unit));
  if (!working.empty())
    c.add(" And (A.Id_Unid_Negocio = ? Or A.Id_Unid_Negocio is Null  Or A.Id_Unid_Negocio = '')",
          runtime::Value(working));
  return c;
}

}  // namespace kantova::contracts
