/*
 * Checks the three rules behind the contract price list with tables of inputs and expected
 * results, calling each function directly with no window or database. One test turns a price into
 * the amounts a list row shows, one decides whether a user may use a price list, and one builds
 * the product filter as SQL with bound values. The tests share no state, so a new case is one more
 * table row. The text in a row's first field, where there is one, names the case in a failure.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "contracts/pickers/ContractPriceRules.h"

namespace kantova::contracts {
namespace {

using runtime::Decimal;

// The peso amount is price times rate times instalments, the bonus comes off that amount, and VAT
// raises all three results: 10 at 1000 in 12 instalments is 120000, and 145200 with 21% VAT.
// Rounding happens on the way: 333.3333 becomes 333.333 pesos, and 12.5% off that is 291.666375,
// expected as 291.6664; taking the bonus off the unrounded price would give 291.6666.
TEST(ContractPriceRules, PriceRowsConvertSpreadBonifyAndAddVat) {
  const struct {
    const char* what;
    const char* price;
    const char* currency;
    // Ignored for the national currency, whose code matches despite case and trailing blanks: "pes
    // " at rate 0 still gives 1000. A foreign currency at rate 0 gives 0 pesos.
    const char* rate;
    // 0 means paid at once and counts as 1, otherwise the peso amount would be multiplied by 0.
    runtime::Short instalments;
    const char* bonus;
    bool vat;
    runtime::Short shownInstalments;
    const char* inPesos;
    const char* bonified;
    // Stays in the list's own currency and for one instalment: neither rate, instalments nor bonus
    // touch it, but VAT does, so 10 becomes 12.1.
    const char* shownPrice;
  } cases[] = {
      {"national currency, paid at once", "1000", "PES", "1", 0, "0", false, 1, "1000", "1000", "1000"},
      {"the currency's code in other case", "1000", "pes ", "0", 0, "0", false, 1, "1000", "1000", "1000"},
      {"a foreign currency at its rate", "10", "DOL", "1050.5", 1, "0", false, 1, "10505", "10505", "10"},
      {"a foreign currency without a rate", "10", "EUR", "0", 1, "0", false, 1, "0", "0", "10"},
      {"instalments multiply the price", "1000.5", "PES", "1", 3, "0", false, 3, "3001.5", "3001.5", "1000.5"},
      {"a bonus", "1000", "PES", "1", 0, "10", false, 1, "1000", "900", "1000"},
      {"a bonus with decimals", "333.3333", "PES", "1", 0, "12.5", false, 1, "333.333", "291.6664", "333.3333"},
      {"VAT on all three amounts", "1000", "PES", "1", 0, "10", true, 1, "1210", "1089", "1210"},
      {"VAT on a foreign price in instalments", "10", "DOL", "1000", 12, "0", true, 12, "145200", "145200", "12.1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The VAT rate is passed in every case, so the rows with withVat false also show that the rate
    // alone adds nothing.
    const PriceRow row = priceRow({.price = Decimal::fromText(c.price),
                                   .currency = c.currency,
                                   .national = "PES",
                                   .rate = Decimal::fromText(c.rate),
                                   .instalments = c.instalments,
                                   .bonus = Decimal::fromText(c.bonus),
                                   .withVat = c.vat,
                                   .vatRate = Decimal(21)});
    EXPECT_EQ(row.instalments, c.shownInstalments);
    EXPECT_EQ(row.inPesos, Decimal::fromText(c.inPesos));
    EXPECT_EQ(row.bonified, Decimal::fromText(c.bonified));
    EXPECT_EQ(row.shownPrice, Decimal::fromText(c.shownPrice));
  }
}

// The flag decides what a named-user row means: with 0 the row shuts the user out, with 1 it is
// required, and with other values such as 2 or 9 it makes no difference. User -1 is permitted
// whatever the flag and row say.
TEST(ContractPriceRules, AUserMayUseAListByItsFlagAndItsNamedUsers) {
  const struct {
    runtime::Long user;
    runtime::Byte flag;
    bool row;
    bool permitted;
  } cases[] = {
      {7, 0, false, true},  {7, 0, true, false},  {7, 1, false, false}, {7, 1, true, true},
      {7, 2, false, true},  {7, 2, true, true},   {7, 9, false, true},  {-1, 0, true, true},
      {-1, 1, false, true}, {-1, 2, false, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(priceListPermitted(c.user, c.flag, c.row), c.permitted)
        << "user " << c.user << " flag " << int(c.flag) << " row " << c.row;
}

// Typed text, presentation and unit become question marks in the SQL, while the family number is
// written into it directly. Parameters must follow the order of their marks: description before
// unit, presentation before unit. Trailing blanks go first, so "Agua " binds %Agua%. Tabs 1 to 3
// start the condition with a plus sign and tabs 5 and 6 do not; on tab 1 the family and
// presentation passed are ignored.
TEST(ContractPriceRules, TheProductConditionBindsEveryTypedValue) {
  const struct {
    const char* what;
    int tab;
    runtime::Long family;
    const char* presentation;
    const char* typed;
    const char* unit;
    // The same condition with its values written in, quoted and with inner quotes doubled, while
    // the bound value keeps the single quote: O''Neill here, O'Neill in params.
    const char* text;
    const char* sql;
    std::vector<std::string> params;
  } cases[] = {
      {"the first tab alone", 1, 20, "UNI", "", "", "+A.Vendible = 1 AND A.Activo = 1",
       "+A.Vendible = 1 AND A.Activo = 1", {}},
      {"a description on the code tab", 3, 0, "", "Agua ", "",
       "+A.Vendible = 1 AND A.Activo = 1 AND A.Descripcion_Detallada LIKE('%Agua%')",
       "+A.Vendible = 1 AND A.Activo = 1 AND A.Descripcion_Detallada LIKE(?)", {"%Agua%"}},
      {"a description with a quote", 2, 0, "", "O'Neill", "",
       "+A.Vendible = 1 AND A.Activo = 1 AND A.Descripcion_Detallada LIKE('%O''Neill%')",
       "+A.Vendible = 1 AND A.Activo = 1 AND A.Descripcion_Detallada LIKE(?)", {"%O'Neill%"}},
      {"the family tab", 5, 30, "", "", "", "A.Vendible = 1 AND A.Activo = 1 And A.Id_Familia = 30",
       "A.Vendible = 1 AND A.Activo = 1 And A.Id_Familia = 30", {}},
      {"the presentation tab with a unit", 6, 0, "CLA ", "", "02",
       "A.Vendible = 1 AND A.Activo = 1 And A.Id_Present = 'CLA' And (A.Id_Unid_Negocio = '02' Or "
       "A.Id_Unid_Negocio is Null  Or A.Id_Unid_Negocio = '')",
       "A.Vendible = 1 AND A.Activo = 1 And A.Id_Present = ? And (A.Id_Unid_Negocio = ? Or A.Id_Unid_Negocio is "
       "Null  Or A.Id_Unid_Negocio = '')",
       {"CLA", "02"}},
      {"family, description and unit", 5, 20, "", "Gim", "01",
       "A.Vendible = 1 AND A.Activo = 1 And A.Id_Familia = 20 AND A.Descripcion_Detallada LIKE('%Gim%') And "
       "(A.Id_Unid_Negocio = '01' Or A.Id_Unid_Negocio is Null  Or A.Id_Unid_Negocio = '')",
       "A.Vendible = 1 AND A.Activo = 1 And A.Id_Familia = 20 AND A.Descripcion_Detallada LIKE(?) And "
       "(A.Id_Unid_Negocio = ? Or A.Id_Unid_Negocio is Null  Or A.Id_Unid_Negocio = '')",
       {"%Gim%", "01"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ProductCondition got = productCondition(c.tab, c.family, c.presentation, c.typed, c.unit);
    EXPECT_EQ(got.traceText(), c.text);
    EXPECT_EQ(got.sql, c.sql);
    // The bound values are compared as text, so their order and number are checked but not their
    // type.
    std::vector<std::string> params;
    for (const runtime::Value& v : got.params)
      params.push_back(v.toText());
    EXPECT_EQ(params, c.params);
  }
}

}  // namespace
}  // namespace kantova::contracts
