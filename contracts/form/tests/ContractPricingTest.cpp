/*
 * Checks how a contract item's price is chosen and how a contract's total is added up. The price
 * cases pass a request to priceContractItem and compare the product price, the assigned price, the
 * price with VAT and the error text it returns. They need the demo price lists the fixture loads,
 * while the totals work on rows built in the test and use no fixture.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "contracts/form/ContractItemPrice.h"
#include "contracts/form/ContractTotals.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/runtime/values/Decimal.h"

namespace kantova::contracts {
namespace {

using runtime::Decimal;

Decimal number(const char* text) { return Decimal::fromText(text); }

// The prices read the demo's price lists: list 3 sells SHORT-01 at 13000.
class ContractPricingTest : public pickers::testing::PickerTest {};

// The typed price comes first, then the item's formula, then the product's own price, which is its
// formula when productByFormula is set and the list price otherwise. VAT at 21 goes on the
// assigned price: 13000 gives 15730 and 1001 gives 1211.21. The product price is reported even
// when another one wins, as in the second case, where 1001 is returned beside an assigned 500.
TEST_F(ContractPricingTest, AnItemTakesTheFirstPriceItHas) {
  const struct {
    const char* name;
    const char* typed;
    const char* itemFormula;
    bool productByFormula;
    const char* productFormula;
    const char* product;
    const char* assigned;
    const char* withVat;
  } cases[] = {
      {"the price list", "0", "", false, "", "13000", "13000", "15730"},
      {"the typed price over everything", "500", "2*150", true, "1000+1", "1001", "500", "605"},
      {"the item's formula over the product's price", "0", "2*150", false, "", "13000", "300", "363"},
      {"the product's formula", "0", "", true, "1000+1", "1001", "1001", "1211.21"},
      {"a blank item formula is no formula", "0", "   ", false, "", "13000", "13000", "15730"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ItemPrice price = priceContractItem({.product = "SHORT-01",
                                               .typedPrice = number(c.typed),
                                               .itemFormula = c.itemFormula,
                                               .productByFormula = c.productByFormula,
                                               .productFormula = c.productFormula,
                                               .client = 4,
                                               .priceList = 3,
                                               .currency = "PES",
                                               .vatRate = number("21")});
    EXPECT_EQ(price.product, number(c.product));
    EXPECT_EQ(price.assigned, number(c.assigned));
    EXPECT_EQ(price.withVat, number(c.withVat));
    EXPECT_TRUE(price.error.empty()) << price.error;
  }
}

// A broken item formula does not fall back to the list price of 13000: both amounts are zero and
// the error is filled. The message text drops the blanks after the formula, so "2 *  " ends as "2
// *".
TEST_F(ContractPricingTest, AFormulaThatFailsPricesTheItemAtNothingAndSaysWhy) {
  const ItemPrice price = priceContractItem({.product = "SHORT-01", .itemFormula = "2 *", .priceList = 3,
                                             .currency = "PES", .vatRate = number("21")});
  EXPECT_EQ(price.assigned, Decimal());
  EXPECT_EQ(price.withVat, Decimal());
  EXPECT_FALSE(price.error.empty());
  EXPECT_EQ(itemPriceErrorText("Expresión mal formada", "2 *  "),
            "Ocurrió un error al calcular la el precio.|Expresión mal formada||2 *");
}

// The row marked false adds nothing, so 999 stays out of the total. Both bonuses come off the same
// 100, giving 85; taking 5 percent of the remaining 90 would give 85.5.
TEST(ContractTotals, BillableRowsAddUpRoundedAtEachStepAndBothBonusesApply) {
  const std::vector<TotalsRow> rows{{true, number("100"), number("1")}, {false, number("999"), number("3")}};
  EXPECT_EQ(contractTotalWithVat(rows), number("100"));
  EXPECT_EQ(contractTotalWithDiscount(number("100"), number("10"), number("5")), number("85"));
  // Each addition is rounded: three thirds make 0.99, not 1.
  const std::vector<TotalsRow> thirds(3, TotalsRow{true, number("0.3333"), number("1")});
  // The running total goes 0.33, 0.66, 0.99, because 0.66 + 0.3333 is cut back to two decimals
  // before it is used again.
  EXPECT_EQ(contractTotalWithVat(thirds), number("0.99"));
  EXPECT_EQ(contractTotalWithVat({}), Decimal());
  EXPECT_EQ(contractTotalWithDiscount(number("0.99"), number("0"), number("0")), number("0.99"));
}

}  // namespace
}  // namespace kantova::contracts
