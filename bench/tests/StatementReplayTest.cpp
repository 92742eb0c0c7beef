// The raw side of a benchmark sends a window's logged statements again:
// each value bound as what it was, in the logged transactions, with the
// values the caller maps replaced, and a statement that failed for the
// window given up alike.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "bench/StatementReplay.h"
#include "platform/db/Connection.h"
#include "platform/db/TestDatabase.h"

namespace kantova::bench {
namespace {

class StatementReplayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    db::Connection c = db::TestDatabase::shared().connect();
    c.executeDefinition(
        "RECREATE TABLE REPLAY_T (ID INTEGER NOT NULL PRIMARY KEY, TEXTO VARCHAR(40), IMPORTE DECIMAL(15,2), "
        "FECHA DATE, MOMENTO TIMESTAMP, NADA INTEGER)");
  }
  void SetUp() override { connection_.execute("DELETE FROM REPLAY_T"); }

  // What the window did: an explicit transaction with two rows, one insert
  // that failed on the key, and a read outside it.
  LoggedStatements windowWork() {
    db::Connection window = db::TestDatabase::shared().connect();
    window.statementLog().clear();
    window.begin();
    const char* insert = "INSERT INTO REPLAY_T (ID, TEXTO, IMPORTE, FECHA, MOMENTO, NADA) VALUES (?, ?, ?, ?, ?, ?)";
    window.execute(insert, {db::SqlValue::integer(1), db::SqlValue::text("D'Angelo"), db::SqlValue::decimal("15004.50"),
                            db::SqlValue::dateFromIso("2026-12-16"),
                            db::SqlValue::timestampFromIso("2026-12-16 02:14:52.7300"), db::SqlValue::null()});
    window.execute(insert, {db::SqlValue::integer(2), db::SqlValue::text("Otro"), db::SqlValue::decimal("-3.25"),
                            db::SqlValue::null(), db::SqlValue::null(), db::SqlValue::integer(7)});
    EXPECT_ANY_THROW(window.execute(insert, {db::SqlValue::integer(2), db::SqlValue::text("Repetido"),
                                             db::SqlValue::null(), db::SqlValue::null(), db::SqlValue::null(),
                                             db::SqlValue::null()}));
    window.commit();
    window.query("SELECT COUNT(*) FROM REPLAY_T");
    LoggedStatements logged = fromLog(window.statementLog().entries());
    window.execute("DELETE FROM REPLAY_T");
    return logged;
  }

  std::string rows() {
    std::string text;
    for (const db::SqlRow& row :
         connection_.query("SELECT ID, TEXTO, IMPORTE, FECHA, MOMENTO, NADA FROM REPLAY_T ORDER BY ID").rows) {
      for (const db::SqlCell& cell : row)
        text += (cell ? *cell : std::string("NULL")) + "|";
      text += "\n";
    }
    return text;
  }

  db::Connection connection_ = db::TestDatabase::shared().connect();
  PreparedStatements prepared_;
};

TEST_F(StatementReplayTest, SendsTheLoggedStatementsAgainWithTheirValues) {
  const LoggedStatements logged = windowWork();
  ASSERT_EQ(logged.front().sql, "BEGIN TRANSACTION");
  std::map<std::string, std::string> replaced;
  int reads = 0;
  replayStatements(connection_, prepared_, logged, replaced, [&reads](const std::string&, const db::QueryResult& r) {
    reads += static_cast<int>(r.rows.size());
  });
  EXPECT_FALSE(connection_.inTransaction());
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(rows(),
            "1|D'Angelo|15004.50|2026-12-16|2026-12-16 02:14:52.7300|NULL|\n"
            "2|Otro|-3.25|NULL|NULL|7|\n");
}

TEST_F(StatementReplayTest, ReplacesTheMappedValues) {
  const LoggedStatements logged = windowWork();
  std::map<std::string, std::string> replaced{{"1", "10"}, {"'Otro'", "'Cambiado'"}};
  replayStatements(connection_, prepared_, logged, replaced);
  EXPECT_EQ(rows(),
            "2|Cambiado|-3.25|NULL|NULL|7|\n"
            "10|D'Angelo|15004.50|2026-12-16|2026-12-16 02:14:52.7300|NULL|\n");
}

// A statement that worked for the window and fails here is a fault of the
// benchmark: it is not hidden.
TEST_F(StatementReplayTest, AFailureOnlyHereIsThrown) {
  const LoggedStatements logged = windowWork();
  connection_.execute("INSERT INTO REPLAY_T (ID) VALUES (1)");
  std::map<std::string, std::string> replaced;
  EXPECT_ANY_THROW(replayStatements(connection_, prepared_, logged, replaced));
}

}  // namespace
}  // namespace kantova::bench
