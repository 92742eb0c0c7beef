#include "platform/data/lib/XResp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/files/XRespuestaRecord.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/tests/DataLibTestDatabase.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Value.h"

namespace kantova::data {
namespace {

class XRespTest : public ::testing::Test {
protected:
  void SetUp() override {
    database_.recreate("XRESP_T", "ID INTEGER NOT NULL PRIMARY KEY, NOMBRE VARCHAR(30), ALTA DATE, IMPORTE NUMERIC(15,2)");
    database_.outside().execute(
        "INSERT INTO XRESP_T (ID, NOMBRE, ALTA, IMPORTE) VALUES (1, 'Peña', '2024-01-31', 12.50)");
    database_.outside().execute("INSERT INTO XRESP_T (ID, NOMBRE, ALTA, IMPORTE) VALUES (2, NULL, NULL, 0)");
  }

  testing::DataLibTestDatabase database_;
};

TEST_F(XRespTest, FirstRowLandsInTheResultRecord) {
  ASSERT_EQ(XRESP("SELECT ID, NOMBRE, ALTA, IMPORTE FROM XRESP_T ORDER BY ID"), 0) << lastStatementError();
  EXPECT_EQ(XR.COL1.get(), "1");
  EXPECT_EQ(XR.COL2.get(), "Peña");
  EXPECT_EQ(XR.COL3.get(), "2024-01-31");
  EXPECT_EQ(XR.COL4.get(), "12.50");
  EXPECT_EQ(XR.COL5.get(), "");
  EXPECT_EQ(lastStatementError(), "");
}

// A statement written in SQL Server's form is rendered for the engine.
TEST_F(XRespTest, SqlServerFormIsRendered) {
  ASSERT_EQ(XRESP("SELECT TOP 1 ISNULL(NOMBRE, 'sin nombre') FROM XRESP_T WHERE ID = 2"), 0) << lastStatementError();
  EXPECT_EQ(XR.COL1.get(), "sin nombre");
}

TEST_F(XRespTest, RefusedStatementKeepsTheEngineText) {
  XR.COL1 = "anterior";
  EXPECT_NE(XRESP("SELECT NO_EXISTE FROM XRESP_T"), 0);
  EXPECT_NE(lastStatementError().find("NO_EXISTE"), std::string::npos) << lastStatementError();
  EXPECT_EQ(XR.COL1.get(), "") << "a refused statement leaves no stale answer";
  ASSERT_EQ(XRESP("SELECT COUNT(*) FROM XRESP_T"), 0);
  EXPECT_EQ(lastStatementError(), "");
}

TEST_F(XRespTest, StatementWithoutRowsSucceedsWithAnEmptyAnswer) {
  XR.COL1 = "anterior";
  EXPECT_EQ(XRESP("UPDATE XRESP_T SET NOMBRE = 'x' WHERE ID = 99"), 0);
  EXPECT_EQ(XR.COL1.get(), "");
  EXPECT_EQ(XRESP("SELECT ID FROM XRESP_T WHERE ID = 99"), 0);
  EXPECT_EQ(XR.COL1.get(), "");
  EXPECT_NE(XRESP_NEXT(), 0);
}

TEST_F(XRespTest, RowSetIsWalkedRowByRow) {
  ASSERT_EQ(XRESP_ROWSET("SELECT ID FROM XRESP_T ORDER BY ID"), 0);
  std::vector<std::string> ids{XR.COL1.get()};
  while (XRESP_NEXT() == 0) ids.push_back(XR.COL1.get());
  EXPECT_EQ(ids, (std::vector<std::string>{"1", "2"}));
  EXPECT_NE(XRESP_NEXT(), 0);
}

TEST_F(XRespTest, SecondResultRecordLeavesTheFirstAlone) {
  ASSERT_EQ(XRESP("SELECT ID FROM XRESP_T WHERE ID = 1"), 0);
  ASSERT_EQ(XRESP2("SELECT ID FROM XRESP_T WHERE ID = 2"), 0);
  EXPECT_EQ(XR.COL1.get(), "1");
  EXPECT_EQ(XR2.COL1.get(), "2");
}

TEST_F(XRespTest, LongTextsAreCutToTheColumnWidth) {
  ASSERT_EQ(XRESP("SELECT CAST(LPAD('', 450, 'a') AS VARCHAR(450)) FROM RDB$DATABASE"), 0) << lastStatementError();
  EXPECT_EQ(XR.COL1.get(), std::string(400, 'a'));
}

TEST_F(XRespTest, StatementObjectStepsThroughRows) {
  ASSERT_EQ(SQL.EXEC("SELECT ID, NOMBRE FROM XRESP_T ORDER BY ID"), 0) << SQL.errorText();
  EXPECT_EQ(SQL.COL(1), "") << "no row is current before the first NEXT";
  ASSERT_EQ(SQL.NEXT(), 0);
  EXPECT_EQ(SQL.COL(1), "1");
  EXPECT_EQ(SQL.COL(2), "Peña");
  EXPECT_EQ(SQL.COL(3), "");
  ASSERT_EQ(SQL.NEXT(), 0);
  EXPECT_EQ(SQL.COL(2), "");
  EXPECT_NE(SQL.NEXT(), 0);
  EXPECT_EQ(SQL.COL(1), "");
}

TEST_F(XRespTest, RefusedStatementEndsTheRowsAtOnce) {
  EXPECT_NE(SQL.EXEC("SELECT * FROM NO_EXISTE_T"), 0);
  EXPECT_FALSE(SQL.errorText().empty());
  EXPECT_NE(SQL.NEXT(), 0);
}

TEST_F(XRespTest, FetchReadsOneValueWithoutDisturbingTheRows) {
  ASSERT_EQ(SQL.EXEC("SELECT ID FROM XRESP_T ORDER BY ID"), 0);
  ASSERT_EQ(SQL.NEXT(), 0);
  EXPECT_EQ(SQL.FETCH("SELECT NOMBRE, ID FROM XRESP_T WHERE ID = 1", 2), "1");
  EXPECT_EQ(SQL.FETCH("SELECT NOMBRE FROM XRESP_T WHERE ID = 99"), "");
  EXPECT_EQ(SQL.COL(1), "1");
  ASSERT_EQ(SQL.NEXT(), 0);
  EXPECT_EQ(SQL.COL(1), "2");
}

// Values travel bound: an apostrophe, a "%", a date, an exact decimal and an
// empty text come back exactly as given, and the log keeps the "?" text with
// the values beside it.
TEST_F(XRespTest, BoundValuesMakeTheRoundTrip) {
  const runtime::Long leapDay = runtime::dateFromYmd(2024, 2, 29);
  const std::string insert = "INSERT INTO XRESP_T (ID, NOMBRE, ALTA, IMPORTE) VALUES (?, ?, ?, ?)";
  ASSERT_EQ(SQL.EXEC(insert, {3, "O'Brien 100%", BoundValue::date(leapDay), runtime::Decimal::fromText("1234.56")}), 0)
      << SQL.errorText();
  ASSERT_EQ(SQL.EXEC(insert, {4, "", BoundValue::date(0), runtime::Value("-0.5")}), 0) << SQL.errorText();

  const std::string byName = "SELECT ID, NOMBRE, ALTA, IMPORTE FROM XRESP_T WHERE NOMBRE = ? AND ALTA = ?";
  ASSERT_EQ(XRESP(byName, {"O'Brien 100%", BoundValue::date(leapDay)}), 0) << lastStatementError();
  EXPECT_EQ(XR.COL1.get(), "3");
  EXPECT_EQ(XR.COL2.get(), "O'Brien 100%");
  EXPECT_EQ(XR.COL3.get(), "2024-02-29");
  EXPECT_EQ(XR.COL4.get(), "1234.56");
  const std::vector<db::StatementLogEntry> log = db::ThreadConnection::get().statementLog().entries();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().callerSql, byName);
  EXPECT_EQ(log.back().params, (std::vector<std::string>{"'O''Brien 100%'", "DATE '2024-02-29'"}));

  // "%" bound into LIKE is a wildcard only where the statement puts it.
  ASSERT_EQ(XRESP2("SELECT COUNT(*) FROM XRESP_T WHERE NOMBRE LIKE ?", {"%100%"}), 0) << lastStatementError();
  EXPECT_EQ(XR2.COL1.get(), "1");
  EXPECT_EQ(XR.COL1.get(), "3") << "XRESP2 leaves XR alone";

  EXPECT_EQ(SQL.FETCH("SELECT COUNT(*) FROM XRESP_T WHERE NOMBRE = ? AND ALTA IS NULL AND IMPORTE = ?",
                      {"", runtime::Decimal::fromText("-0.50")}),
            "1")
      << SQL.errorText();

  ASSERT_EQ(XRESP_ROWSET("SELECT ID FROM XRESP_T WHERE ID >= ? ORDER BY ID", {3}), 0) << lastStatementError();
  EXPECT_EQ(XR.COL1.get(), "3");
  ASSERT_EQ(XRESP_NEXT(), 0);
  EXPECT_EQ(XR.COL1.get(), "4");
  EXPECT_NE(XRESP_NEXT(), 0);

  // A value the engine cannot take is refused like any statement, never thrown.
  EXPECT_NE(XRESP("SELECT COUNT(*) FROM XRESP_T WHERE ALTA = ?", {"no es fecha"}), 0);
  EXPECT_FALSE(lastStatementError().empty());
}

}  // namespace
}  // namespace kantova::data
