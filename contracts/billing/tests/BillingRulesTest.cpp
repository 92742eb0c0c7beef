/*
 * Checks the arithmetic and the decision rules behind contract billing by calling them directly
 * with literal values, without opening the billing window. Most tests walk a table of cases and
 * put the inputs in the failure message, so a broken row can be told from its neighbours. Amounts
 * go in as text and are compared as text with two decimals. The last three tests cover what
 * crosses to the database: the pre-process statement, the list of transaction numbers and the JSON
 * argument.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "contracts/billing/BillingAmounts.h"
#include "contracts/billing/BillingContext.h"
#include "contracts/billing/BillingRules.h"
#include "contracts/billing/BillingRun.h"
#include "contracts/billing/StoredProcedureBilling.h"
#include "platform/runtime/values/Date.h"

namespace kantova::contracts {
namespace {

using runtime::Decimal;

Decimal d(const char* text) { return Decimal::fromText(text); }
// Comparison is at cents: a difference beyond the second decimal that does not change the rounded
// text goes unnoticed.
std::string t(const Decimal& value) { return value.toText(2); }

// The stepped rows tell the orders apart. Untaxed 99.6 at step 1 becomes 100, then 200.00 for two;
// stepping after multiplying would turn 199.20 into 199. Taxed 33.333 x 3 gives 99.999, shown as
// 100.00, where a stepped price of 33 would give 99.00.
TEST(BillingAmountsTest, LineAmountsFollowTheRateAndTheQuantity) {
  struct Case {
    const char *price, *quantity, *rate, *step;
    const char *gravado, *iva, *final;
  } cases[] = {
      {"100", "2", "21", "0", "200.00", "42.00", "242.00"},          // taxed: VAT on top, per quantity
      {"100", "1", "10.5", "0", "100.00", "10.50", "110.50"},
      {"33.333", "3", "21", "1", "100.00", "21.00", "121.00"},      // taxed prices are never stepped
      {"99.6", "2", "0", "1", "200.00", "0.00", "200.00"},          // untaxed: price stepped first
      {"99.6", "2", "0", "0", "199.20", "0.00", "199.20"},          // no step configured
  };
  for (const Case& c : cases) {
    const LineAmounts line = lineAmounts(d(c.price), d(c.quantity), d(c.rate), d(c.step));
    EXPECT_EQ(t(line.impGravado), c.gravado) << c.price << " x " << c.quantity << " at " << c.rate;
    EXPECT_EQ(t(line.impIva), c.iva) << c.price << " x " << c.quantity << " at " << c.rate;
    EXPECT_EQ(t(line.impFinal), c.final) << c.price << " x " << c.quantity << " at " << c.rate;
  }
}

TEST(BillingAmountsTest, VoucherSumsRouteEachRateAndRefuseAnUnknownOne) {
  VoucherAmounts v;
  // The voucher's three rates are set before any line is added, since each line is routed by
  // comparing its rate with them.
  v.porcIva = d("21");
  v.porcIva2 = d("10.5");
  v.porcIva3 = d("27");
  // An empty answer means the line was taken. The three lines add up to 121 + 110.50 + 50 =
  // 281.50.
  EXPECT_EQ(v.add("A", d("21"), d("100"), d("21")), "");
  EXPECT_EQ(v.add("B", d("10.5"), d("100"), d("10.5")), "");
  EXPECT_EQ(v.add("C", d("0"), d("50"), d("0")), "");
  EXPECT_EQ(t(v.impGravado), "100.00");
  EXPECT_EQ(t(v.impGravado2), "100.00");
  EXPECT_EQ(t(v.impExento), "50.00");
  EXPECT_EQ(t(v.impTotal), "281.50");
  // A rate the voucher has no column for would drop its VAT from the total.
  const std::string refused = v.add("PROD5", d("5"), d("100"), d("5"));
  EXPECT_NE(refused.find("PROD5"), std::string::npos) << refused;
  EXPECT_NE(refused.find("5 %"), std::string::npos) << refused;
  // A refused line leaves the sums as they were, and its amount is not moved to the untaxed column
  // either.
  EXPECT_EQ(t(v.impTotal), "281.50");
  EXPECT_EQ(t(v.impNoGravado), "0.00");
}

// The bonus is a final amount, so the net is divided out of it: -100 / 1.21 = -82.64, leaving
// -17.36 of VAT. At rate 0 the whole bonus is net.
TEST(BillingAmountsTest, BonusItemsCarryTheirVatInsideTheAmount) {
  struct Case {
    const char *bonus, *rate, *gravado, *iva, *final;
  } cases[] = {
      {"-100", "21", "-82.64", "-17.36", "-100.00"},
      {"-100", "0", "-100.00", "0.00", "-100.00"},
      {"-50", "10.5", "-45.25", "-4.75", "-50.00"},
  };
  for (const Case& c : cases) {
    const LineAmounts line = bonusAmounts(d(c.bonus), d(c.rate));
    EXPECT_EQ(t(line.impGravado), c.gravado) << c.bonus << " at " << c.rate;
    EXPECT_EQ(t(line.impIva), c.iva) << c.bonus << " at " << c.rate;
    EXPECT_EQ(t(line.impFinal), c.final) << c.bonus << " at " << c.rate;
  }
}

// The result is what must be added to reach the nearest multiple: 1234.56 at step 10 goes to 1230,
// hence -4.56. Step 0 turns rounding off, and the half in -10.5 goes away from zero, to -11.
TEST(BillingAmountsTest, RoundingBringsTheTotalToTheStep) {
  struct Case {
    const char *total, *step, *difference;
  } cases[] = {
      {"1234.56", "1", "0.44"}, {"1235", "1", "0.00"},  {"1234.49", "1", "-0.49"},
      {"1234.56", "0", "0.00"}, {"1234.56", "10", "-4.56"}, {"-10.5", "1", "-0.50"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(t(roundingDifference(d(c.total), d(c.step))), c.difference) << c.total << " step " << c.step;
}

TEST(BillingRulesTest, InstalmentsAndDeliveryNotes) {
  // The first argument counts from 0, so 2 of 3 reads "Cuota 3 de 3". A plan of 0 instalments
  // gives no suffix, while nullopt means the plan is used up.
  EXPECT_EQ(billing::instalmentSuffix(2, 3), " - Cuota 3 de 3");
  EXPECT_EQ(billing::instalmentSuffix(0, 12), " - Cuota 1 de 12");
  EXPECT_EQ(billing::instalmentSuffix(5, 0), "");
  EXPECT_EQ(billing::instalmentSuffix(3, 3), std::nullopt);

  // The answer is the first quantity less the second; nullopt, not 0, says that nothing remains.
  EXPECT_EQ(billing::deliveryNoteQuantity(d("5"), d("5")), std::nullopt);
  EXPECT_EQ(t(*billing::deliveryNoteQuantity(d("7"), d("5"))), "2.00");
  EXPECT_EQ(t(*billing::deliveryNoteQuantity(d("7"), d("0"))), "7.00");
}

TEST(BillingRulesTest, MonthRowsWalkConsecutiveMonths) {
  const auto rows = billing::monthRows(runtime::dateFromYmd(2026, 11, 17), 3);
  // Stops here on a wrong count, because the loop below indexes the three expected rows by the
  // size of the result.
  ASSERT_EQ(rows.size(), 3u);
  const std::pair<runtime::Long, runtime::Long> expected[] = {
      {runtime::dateFromYmd(2026, 11, 1), runtime::dateFromYmd(2026, 11, 30)},
      {runtime::dateFromYmd(2026, 12, 1), runtime::dateFromYmd(2026, 12, 31)},
      {runtime::dateFromYmd(2027, 1, 1), runtime::dateFromYmd(2027, 1, 31)},
  };
  for (std::size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(rows[i], expected[i]) << "month " << i + 1;
}

// The cases fit one rule: the first non-zero of contract, billing and client is picked, and a pick
// of 1 gives way to the last value unless that is 0. So 1/0/4/5 gives 5, not the client's 4.
TEST(BillingRulesTest, VoucherHeaderChoices) {
  struct Condition {
    runtime::Long contract, billing, client, contracts, expected;
  } conditions[] = {
      {3, 2, 4, 5, 3}, {0, 2, 4, 5, 2}, {0, 0, 4, 5, 4}, {0, 0, 1, 5, 5}, {1, 0, 4, 5, 5}, {0, 0, 1, 0, 1},
  };
  for (const Condition& c : conditions)
    EXPECT_EQ(billing::paymentCondition(c.contract, c.billing, c.client, c.contracts), c.expected)
        << c.contract << "/" << c.billing << "/" << c.client << "/" << c.contracts;

  // The referenced client replaces the client only with the flag set and a non-zero reference;
  // here a reference of 1 counts like any other.
  struct Billed {
    runtime::Long flag, client, ref, expected;
  } billed[] = {{1, 8, 3, 3}, {1, 8, 0, 8}, {0, 8, 3, 8}, {1, 8, 1, 1}};
  for (const Billed& b : billed)
    EXPECT_EQ(billing::billedClient(b.flag, b.client, b.ref), b.expected) << b.flag << "/" << b.ref;
}

// A debt of zero or less leaves the observation untouched, even with the record flag set.
// Otherwise the first flag drops the amount line and the second adds its own, with a line break
// only between existing texts.
TEST(BillingRulesTest, DebtLegends) {
  struct Case {
    const char* observation;
    const char* debt;
    bool noPrevious, record;
    const char* expected;
  } cases[] = {
      {"", "1500.5", false, false, "Deuda Anterior:   1,500.50"},
      {"Abono", "1500.5", false, false, "Abono\r\nDeuda Anterior:   1,500.50"},
      {"Abono", "1500.5", true, true, "Abono\r\nRegistra Deuda Anterior"},
      {"", "1500.5", false, true, "Deuda Anterior:   1,500.50\r\nRegistra Deuda Anterior"},
      {"Abono", "0", false, true, "Abono"},
      {"Abono", "-20", false, true, "Abono"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(billing::debtObservation(c.observation, d(c.debt), c.noPrevious, c.record), c.expected)
        << c.observation << " / " << c.debt;
}

// A procedure's name is written into the statement itself, while the batch travels as the bound
// parameter. Trailing blanks are cut; an empty answer is the refusal, which even a schema prefix
// such as "dbo." gets.
TEST(BillingRulesTest, OnlyPlainProcedureNamesAreWrittenIntoStatements) {
  EXPECT_EQ(BillingRun::preProcessStatement("QP_Lote_Previo  "), "EXECUTE QP_Lote_Previo ?");
  for (const char* name : {"", "1QP", "QP; DELETE FROM CBTES", "QP'--", "dbo.QP", "QP Lote"})
    EXPECT_EQ(BillingRun::preProcessStatement(name), "") << name;
}

TEST(BillingRulesTest, TransactionListsKeepOnlyNumbers) {
  EXPECT_EQ(billing::transactionNumbers("12,15, 18"), (std::vector<runtime::Long>{12, 15, 18}));
  EXPECT_EQ(billing::transactionNumbers(""), std::vector<runtime::Long>{});
  // An entry that is not wholly a number is dropped whole, so the leading 1 of "1) OR (1=1" does
  // not survive as a transaction.
  EXPECT_EQ(billing::transactionNumbers("7,1) OR (1=1,x,9"), (std::vector<runtime::Long>{7, 9}));
}

TEST(StoredProcedureBillingTest, TheJsonTextIsExact) {
  BillingInputs in;
  in.contract = 12;
  in.fechaCbte = runtime::dateFromYmd(2026, 3, 10);
  in.fechaItems = runtime::dateFromYmd(2026, 3, 1);
  in.remDesde = runtime::dateFromYmd(2026, 2, 1);
  in.remHasta = runtime::dateFromYmd(2026, 2, 28);
  in.refacturar = true;
  // Set on purpose: the expected text still carries an empty "Lote", as the batch is not passed
  // on.
  in.lote = "LOTE-7";
  // One date, fechaItems, fills both Fecha_QA and Fecha_Venc. Key order and the quotes around
  // numbers are part of the comparison.
  EXPECT_EQ(StoredProcedureBilling::json(in, 5),
            "{\"Fecha\":\"20260310\",\"Id_Contrato\":\"12\",\"Lote\":\"\",\"Fecha_QA\":\"20260301\","
            "\"Fecha_Venc\":\"20260301\",\"Fecha_Rem_Desde\":\"20260201\",\"Fecha_Rem_Hasta\":\"20260228\","
            "\"Id_Usuario\":\"5\",\"Refacturar\":\"1\",\"Incl_Cbtes_Cero\":\"0\",\"Flag_Tabla_Temp\":\"1\","
            "\"FlagUsarTrans\":\"0\",\"ModoDebug\":\"0\",\"Omitir_Resultado_OK\":\"0\"}");
}

}  // namespace
}  // namespace kantova::contracts
