/*
 * Checks the rules behind the client contracts window without opening a window or a database
 * connection. Most tests walk a table of cases: inputs and expected results sit side by side, and
 * a trace or message names the failing case. The control test chains three rules, passing the
 * computed control value on to the row's look and to the check on closing. The pricing and
 * ordering tests work on copies, since the functions under test change the vector they are given.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "contracts/client/ClientContractRules.h"
#include "platform/runtime/values/Date.h"

namespace kantova::contracts {
namespace {

using runtime::Decimal;

// Amounts are written as text so that a value such as 10.5 or 0.125 never passes through binary
// floating point.
Decimal dec(const char* text) { return Decimal::fromText(text); }

// A reference of 0 or 1 gives back the client's own number; with 57 as reference, 57 is the
// holder.
TEST(ClientContractRules, TheFamilyHolderIsTheReferenceUnlessItIsZeroOrOne) {
  EXPECT_EQ(familyHolder(15, 0), 15);
  EXPECT_EQ(familyHolder(15, 1), 15);
  EXPECT_EQ(familyHolder(15, 57), 57);
}

TEST(ClientContractRules, TheListConditionBindsTheClientAndTheHolder) {
  struct Case {
    const char* name;
    bool family;
    bool onlyActive;
    const char* condition;
    std::vector<runtime::Long> values;
  };
  // The three placeholders take the client, then the holder twice, which is why the family cases
  // expect 15, 57, 57 in that order.
  const std::string group =
      "(A.Id_Cliente = ? OR A.ID_CLIENTE in (SELECT CL.ID_CLIENTE FROM CLIENTES CL WHERE CL.ID_CLIENTE_REF = ? OR "
      "CL.Id_Cliente = ?))";
  const Case cases[] = {
      {"own, all", false, false, "A.Id_Cliente = ?", {15}},
      {"own, only active", false, true, "A.Id_Cliente = ? and A.Activo = 1", {15}},
      {"family, all", true, false, "", {15, 57, 57}},
      {"family, only active", true, true, " and A.Activo = 1", {15, 57, 57}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ContractListFilter filter = contractListFilter(15, 57, c.family, c.onlyActive);
    // In the family cases the table holds only what follows the group, so an empty condition there
    // means the group alone.
    EXPECT_EQ(filter.condition, c.family ? group + c.condition : std::string(c.condition));
    EXPECT_EQ(filter.values, c.values);
    EXPECT_EQ(filter.condition.find("15"), std::string::npos) << "the client is bound, never written";
  }
}

// A number shorter than four characters is padded on the left to four, so "42" shows two blanks
// before it. An empty or blank number shows nothing, not even the asterisks.
TEST(ClientContractRules, ACardNumberShowsOnlyItsLastFourCharacters) {
  const struct {
    const char* number;
    const char* shown;
  } cases[] = {
      {"4509950000001234", "***1234"},
      {"42", "***  42"},
      {"", ""},
      {"    ", ""},
      {"1234", "***1234"},
      {"ñandú9876", "***9876"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(maskedCardNumber(c.number), c.shown) << c.number;
}

TEST(ClientContractRules, TheControlValueColourAndCloseCheckFollowTheParameterAndTheDates) {
  const runtime::Long controlDate = runtime::dateFromYmd(2026, 3, 1);
  struct Case {
    const char* name;
    bool controlOn;
    bool active;
    runtime::Long entryDate;
    runtime::Long voucher;
    const char* card;
    runtime::Long control;
    ContractRowLook look;
    bool refused;
  };
  // Control value: -1 for an entry before the control date, otherwise the voucher number, with 0
  // for unbilled. The date itself is already controlled. Inactive wins over unbilled in the look.
  // A row can look unbilled without blocking the close: that also needs the control switched on,
  // an active contract and no card.
  const Case cases[] = {
      {"control off", false, true, controlDate, 0, "", 0, ContractRowLook::Unbilled, false},
      {"control off, inactive", false, false, controlDate, 0, "", 0, ContractRowLook::Inactive, false},
      {"older than the control date", true, true, controlDate - 1, 0, "", -1, ContractRowLook::Plain, false},
      {"on the control date, unbilled", true, true, controlDate, 0, "", 0, ContractRowLook::Unbilled, true},
      {"on the control date, unbilled, with a card", true, true, controlDate, 0, "VISA", 0,
       ContractRowLook::Unbilled, false},
      {"billed", true, true, controlDate + 5, 812, "", 812, ContractRowLook::Plain, false},
      {"inactive, unbilled", true, false, controlDate, 0, "", 0, ContractRowLook::Inactive, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const runtime::Long control = controlValue(c.controlOn, c.active, controlDate, c.entryDate, c.voucher);
    EXPECT_EQ(control, c.control);
    EXPECT_EQ(contractRowLook(c.active, control), c.look);
    // The first row is unbilled too, but its card excuses it. A refusal must therefore give 1, the
    // zero-based position of the second row, and not its id 9; -1 means nothing blocks.
    const std::vector<ControlledContract> rows{
        {.id = 1, .active = true, .entryDate = controlDate, .card = "MC", .control = 0},
        {.id = 9, .active = c.active, .entryDate = c.entryDate, .card = c.card, .control = control}};
    EXPECT_EQ(unbilledContract(rows, c.controlOn, controlDate), c.refused ? 1 : -1);
  }
}

TEST(ClientContractRules, TheItemViewPricesAndTotalsInExactDecimals) {
  struct Case {
    const char* name;
    std::vector<ContractItemLine> lines;
    const char* bonusPercent;
    const char* bonusAmount;
    const char* total;
    const char* afterBonus;
    std::vector<const char*> withVat;  // in description order
  };
  // A typed price of 0 makes the list price count; any other typed price in these cases replaces
  // it.
  auto line = [](const char* description, const char* typed, const char* list, const char* rate, const char* qty,
                 bool included = true) {
    ContractItemLine l;
    l.product = description;
    l.description = description;
    l.typedPrice = dec(typed);
    l.listPrice = dec(list);
    l.vatRate = dec(rate);
    l.quantity = dec(qty);
    l.included = included;
    return l;
  };
  // VAT goes on the unit price, which is rounded before the quantity multiplies it: 0.125 becomes
  // 0.13, and three of them make 0.39, not 0.38. The bonus takes the percentage first and then the
  // amount: 200 less 10 % is 180, less 5 is 175. Without lines the amount still comes off, giving
  // -5.00.
  const Case cases[] = {
      {"type product, quantity 2 at 21 %", {line("Cuota", "0", "100", "21", "2")}, "0", "0", "242.00", "242.00",
       {"121.00"}},
      {"typed price kept", {line("Cuota", "50", "100", "21", "1")}, "0", "0", "60.50", "60.50", {"60.50"}},
      {"mixed rates", {line("B", "0", "100", "10.5", "1"), line("A", "0", "100", "21", "1")}, "0", "0", "231.50",
       "231.50", {"121.00", "110.50"}},
      {"left out line", {line("A", "0", "100", "21", "1"), line("B", "0", "80", "21", "1", false)}, "0", "0",
       "121.00", "121.00", {"121.00", "0.00"}},
      {"bonus on 200", {line("A", "0", "200", "0", "1")}, "10", "5", "200.00", "175.00", {"200.00"}},
      {"no lines", {}, "10", "5", "0.00", "-5.00", {}},
      {"cents rounded half up", {line("A", "0", "0.125", "0", "3")}, "0", "0", "0.39", "0.39", {"0.13"}},
      // The total is kept in cents: every line's share is added to a total
      // already in cents, so two halves of 1.21 add up to 0.61 + 0.61.
      {"fractional quantities", {line("A", "0", "1.21", "0", "0.5"), line("B", "0", "1.21", "0", "0.5")}, "0", "0",
       "1.22", "1.22", {"1.21", "1.21"}},
  };
  // Each case is copied because pricing writes withVat into the lines and puts them in description
  // order.
  for (Case c : cases) {
    SCOPED_TRACE(c.name);
    const ContractItemTotals totals = priceContractItems(c.lines, dec(c.bonusPercent), dec(c.bonusAmount));
    EXPECT_EQ(totals.total.toText(2), c.total);
    EXPECT_EQ(totals.afterBonus.toText(2), c.afterBonus);
    ASSERT_EQ(c.lines.size(), c.withVat.size());
    for (std::size_t i = 0; i < c.lines.size(); ++i)
      EXPECT_EQ(c.lines[i].withVat.toText(2), c.withVat[i]) << c.lines[i].description;
  }
}

// Products sort by description, not by code: Casillero (P3), Gimnasio (P2), Natación (P1). Member
// 002 has two charges, and they come out as P3, P1, the reverse of the input, so equal members are
// ordered by product as well. An empty order gives the same result as "S".
TEST(ClientContractRules, TheSummaryOrdersByMemberProductOrName) {
  const std::vector<ChargeRow> rows{
      {.product = "P1", .productDescription = "Natación", .memberNumber = "002", .name = "Gómez, Tomás"},
      {.product = "P2", .productDescription = "Gimnasio", .memberNumber = "001", .name = "Gómez, Laura"},
      {.product = "P3", .productDescription = "Casillero", .memberNumber = "002", .name = "Gómez, Tomás"},
  };
  const struct {
    const char* order;
    std::vector<std::string> products;
  } cases[] = {
      {"S", {"P2", "P3", "P1"}},
      {"P", {"P3", "P2", "P1"}},
      {"N", {"P2", "P3", "P1"}},
      {"", {"P2", "P3", "P1"}},
  };
  for (const auto& c : cases) {
    std::vector<ChargeRow> ordered = rows;
    orderCharges(ordered, c.order);
    std::vector<std::string> products;
    for (const ChargeRow& row : ordered)
      products.push_back(row.product);
    EXPECT_EQ(products, c.products) << "order '" << c.order << "'";
  }
}

// The first case carries both a card and a bank, which shows that the card wins. The client's own
// form is used only with a nonzero reference; with 0 the result stays empty.
TEST(ClientContractRules, TheMeansOfPaymentFallsBackFromCardToBankToTheClientsForm) {
  const struct {
    const char* name;
    const char* card;
    const char* cardDescription;
    runtime::Long bank;
    runtime::Long reference;
    const char* means;
  } cases[] = {
      {"card", "VISA", "Visa Crédito", 7, 3, "Visa Crédito"},
      {"bank", "", "", 7, 3, "CBU"},
      {"member without either", "", "", 0, 3, "Paga por caja"},
      {"holder without either", "", "", 0, 0, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(meansOfPayment(c.card, c.cardDescription, c.bank, c.reference, "Paga por caja"), c.means) << c.name;
}

}  // namespace
}  // namespace kantova::contracts
