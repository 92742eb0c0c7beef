#include "platform/db/Connection.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "platform/db/DbError.h"
#include "platform/db/EmbeddedEngine.h"
#include "platform/db/StatementGroup.h"
#include "platform/db/TestDatabase.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/base/SecretMask.h"

namespace kantova::db {
namespace {

// Every test works in tables of its own, created on the shared database.
class ConnectionTest : public ::testing::Test {
protected:
  void SetUp() override {
    conn_ = std::make_unique<Connection>(TestDatabase::shared().connect());
  }

  void createTable(const std::string& name, const std::string& columns) {
    conn_->execute("RECREATE TABLE " + name + " (" + columns + ")", {}, {.native = true});
  }

  std::unique_ptr<Connection> conn_;
};

std::string countOf(Connection& conn, const std::string& table) {
  return conn.queryValue("SELECT COUNT(*) FROM " + table).value_or("null");
}

TEST_F(ConnectionTest, CreatesAndOpensTheDatabase) {
  EXPECT_TRUE(std::filesystem::exists(TestDatabase::shared().path()));
  EXPECT_EQ(conn_->engine(), Engine::Firebird);
  EXPECT_EQ(conn_->queryValue("SELECT 1"), "1");
  // A second attachment to the same file works beside the first.
  Connection second = TestDatabase::shared().connect();
  EXPECT_EQ(second.queryValue("SELECT 2"), "2");
}

TEST_F(ConnectionTest, CreatingOverAnExistingFileFailsNamingIt) {
  try {
    Connection::createFirebirdDatabase(TestDatabase::shared().settings());
    FAIL() << "created a database over an existing file";
  } catch (const DbError& e) {
    EXPECT_NE(std::string(e.what()).find(TestDatabase::shared().path().string()), std::string::npos) << e.what();
    EXPECT_FALSE(e.engineText().empty());
  }
}

// A database filled without forced writes gets them back before it is used,
// and a file that is not there is told rather than created.
TEST_F(ConnectionTest, ForcedWritesAreTurnedOnAndOff) {
  ConnectionSettings settings = TestDatabase::shared().settings();
  settings.database = (TestDatabase::shared().path().parent_path() / "escritura-forzada.fdb").string();
  std::filesystem::remove(settings.database);
  settings.forcedWrites = false;
  Connection::createFirebirdDatabase(settings);
  auto forced = [&] {
    Connection opened = Connection::open(settings);
    return opened.queryValue("SELECT MON$FORCED_WRITES FROM MON$DATABASE", {}, {.native = true});
  };
  EXPECT_EQ(forced(), "0");
  Connection::setFirebirdForcedWrites(settings, true);
  EXPECT_EQ(forced(), "1");
  Connection::setFirebirdForcedWrites(settings, false);
  EXPECT_EQ(forced(), "0");
  std::filesystem::remove(settings.database);
  EXPECT_THROW(Connection::setFirebirdForcedWrites(settings, true), DbError);
  EXPECT_FALSE(std::filesystem::exists(settings.database));
}

// The connection string's values are read as SOCI reads them: a blank needs
// quotes, a backslash is an ordinary character, and a path with both a blank
// and a double quote cannot be said and is refused before anything is tried.
TEST_F(ConnectionTest, PathsWithBlanksQuotesAndBackslashesOpenOrAreRefused) {
  const std::filesystem::path folder = TestDatabase::shared().path().parent_path() / "rutas-raras";
  std::filesystem::create_directories(folder);
  for (const char* name : {"con espacio.fdb", "barra\\invertida y espacio.fdb", "comilla\"sola.fdb",
                           "barra\\sola.fdb"}) {
    SCOPED_TRACE(name);
    ConnectionSettings settings = TestDatabase::shared().settings();
    settings.database = (folder / name).string();
    std::filesystem::remove(settings.database);
    Connection::createFirebirdDatabase(settings);
    try {
      Connection opened = Connection::open(settings);
      EXPECT_EQ(opened.queryValue("SELECT 3"), "3");
    } catch (const DbError& e) {
      ADD_FAILURE() << e.what();
    }
  }
  ConnectionSettings both = TestDatabase::shared().settings();
  both.database = (folder / "comilla\" y espacio.fdb").string();
  try {
    Connection::open(both);
    ADD_FAILURE() << "opened a path SOCI cannot read";
  } catch (const DbError& e) {
    EXPECT_NE(std::string(e.what()).find("no puede tener a la vez espacios y comillas"), std::string::npos)
        << e.what();
  }
  std::filesystem::remove_all(folder);
}

TEST_F(ConnectionTest, DefaultCollationIgnoresCaseAndTrailingBlanks) {
  createTable("COLL_T", "ID INTEGER NOT NULL PRIMARY KEY, D VARCHAR(20)");
  conn_->execute("INSERT INTO COLL_T (ID, D) VALUES (1, 'abc')");
  struct Case {
    const char* probe;
    const char* matches;
  };
  for (const Case& c : {Case{"abc", "1"}, Case{"ABC", "1"}, Case{"aBc   ", "1"}, Case{"abd", "0"}, Case{" abc", "0"}}) {
    EXPECT_EQ(conn_->queryValue("SELECT COUNT(*) FROM COLL_T WHERE D = ?", {SqlValue::text(c.probe)}), c.matches)
        << "probe '" << c.probe << "'";
  }
}

TEST_F(ConnectionTest, BoundValuesComeBackExactly) {
  createTable("VALS_T",
              "ID INTEGER NOT NULL PRIMARY KEY, T VARCHAR(40), N NUMERIC(18,2), I BIGINT, F DOUBLE PRECISION, "
              "D DATE, TM TIME, TS TIMESTAMP, M BLOB SUB_TYPE TEXT");
  struct Case {
    const char* column;
    SqlValue value;
    SqlCell expected;
  };
  const Case cases[] = {
      {"T", SqlValue::text("O'Brien; DROP TABLE VALS_T"), "O'Brien; DROP TABLE VALS_T"},
      {"T", SqlValue::text("Peña ñandú"), "Peña ñandú"},
      {"T", SqlValue::null(), std::nullopt},
      {"N", SqlValue::decimal("-1234567890123456.78"), "-1234567890123456.78"},
      {"N", SqlValue::decimal("0.10"), "0.10"},
      {"I", SqlValue::integer(9007199254740993LL), "9007199254740993"},
      {"F", SqlValue::real(0.5), "0.5"},
      {"D", SqlValue::dateFromIso("2024-02-29"), "2024-02-29"},
      {"TM", SqlValue::timeFromIso("10:15:30.25"), "10:15:30.2500"},
      {"TM", SqlValue::timeFromIso("23:59:59"), "23:59:59.0000"},
      {"TS", SqlValue::timestampFromIso("2024-01-31 10:15:30.1234"), "2024-01-31 10:15:30.1234"},
      {"TS", SqlValue::timestampFromIso("1999-12-31T00:00:00"), "1999-12-31 00:00:00.0000"},
      {"M", SqlValue::text(std::string(5000, 'x')), std::string(5000, 'x')},
  };
  int id = 0;
  for (const Case& c : cases) {
    ++id;
    std::string column = c.column;
    conn_->execute("INSERT INTO VALS_T (ID, " + column + ") VALUES (?, ?)", {SqlValue::integer(id), c.value});
    SqlCell read = conn_->queryValue("SELECT " + column + " FROM VALS_T WHERE ID = ?", {SqlValue::integer(id)});
    EXPECT_EQ(read, c.expected) << column << " case " << id;
  }
  // The same value compares equal when bound in a condition, fraction included.
  EXPECT_EQ(conn_->queryValue("SELECT ID FROM VALS_T WHERE TS = ?",
                              {SqlValue::timestampFromIso("2024-01-31 10:15:30.1234")}),
            "11");
}

TEST_F(ConnectionTest, ColumnsAreNamedAndNullsStayDistinctFromEmptyText) {
  QueryResult result = conn_->query("SELECT CAST(NULL AS VARCHAR(5)) AS NADA, '' AS VACIO FROM RDB$DATABASE", {},
                                    {.native = true});
  ASSERT_EQ(result.rows.size(), 1u);
  EXPECT_EQ(result.columns, (std::vector<std::string>{"NADA", "VACIO"}));
  EXPECT_EQ(result.cell(0, "nada"), std::nullopt);
  EXPECT_EQ(result.cell(0, "Vacio"), "");
}

TEST_F(ConnectionTest, KeysetPagesWalkTheWholeTableInOrder) {
  createTable("PAGE_T", "ID INTEGER NOT NULL PRIMARY KEY, D VARCHAR(20)");
  conn_->execute("CREATE INDEX PAGE_T_D ON PAGE_T (D, ID)", {}, {.native = true});
  conn_->begin();
  for (int i = 1; i <= 103; ++i)  // Ten descriptions shared by many rows, so the tie-breaker matters.
    conn_->execute("INSERT INTO PAGE_T (ID, D) VALUES (?, ?)", {SqlValue::integer(i), SqlValue::text("d" + std::to_string(i % 10))});
  conn_->commit();

  Statement first = conn_->prepare("SELECT FIRST 25 D, ID FROM PAGE_T ORDER BY D, ID", {.native = true});
  Statement next = conn_->prepare(
      "SELECT FIRST 25 D, ID FROM PAGE_T WHERE D >= ? AND (D > ? OR ID + 0 > ?) ORDER BY D, ID", {.native = true});
  first.execute();
  std::vector<SqlRow> page = first.fetch(25);
  first.close();
  std::vector<SqlRow> all;
  int pages = 0;
  while (!page.empty()) {
    ++pages;
    all.insert(all.end(), page.begin(), page.end());
    const SqlRow& last = page.back();
    next.execute({SqlValue::text(*last[0]), SqlValue::text(*last[0]), SqlValue::integer(std::stoll(*last[1]))});
    page = next.fetch(25);
    next.close();
  }
  EXPECT_EQ(pages, 5);
  QueryResult whole = conn_->query("SELECT D, ID FROM PAGE_T ORDER BY D, ID", {}, {.native = true});
  EXPECT_EQ(all, whole.rows);
  EXPECT_FALSE(conn_->inTransaction());
}

// A stop from another thread ends a long statement at once, with an error
// that says so; the connection goes on working. A stop that arrives when
// nothing runs is cleared before it can reach the next statement.
TEST_F(ConnectionTest, InterrupterStopsARunningStatementFromAnotherThread) {
  Connection& c = *conn_;
  std::function<void()> interrupt = c.interrupter();
  const auto start = std::chrono::steady_clock::now();
  std::thread stopper([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    interrupt();
  });
  bool interrupted = false;
  try {
    c.queryValue("SELECT COUNT(*) FROM RDB$TYPES A, RDB$TYPES B, RDB$TYPES C");
  } catch (const DbError& e) {
    interrupted = e.interrupted();
    EXPECT_TRUE(interrupted) << e.what();
  }
  stopper.join();
  EXPECT_TRUE(interrupted) << "the statement ran to its end";
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
  c.clearInterrupt();
  EXPECT_EQ(c.queryValue("SELECT 1 FROM RDB$DATABASE"), "1");

  interrupt();
  c.clearInterrupt();
  EXPECT_EQ(c.queryValue("SELECT 2 FROM RDB$DATABASE"), "2");
  c.begin();
  EXPECT_EQ(c.queryValue("SELECT 3 FROM RDB$DATABASE"), "3");
  c.commit();
}

TEST_F(ConnectionTest, HotStatementsStayPreparedAcrossRuns) {
  std::size_t before = conn_->cachedStatementCount();
  for (int i = 0; i < 5; ++i)
    conn_->queryValue("SELECT CAST(? AS INTEGER) + 1 FROM RDB$DATABASE", {SqlValue::integer(i)}, {.native = true});
  EXPECT_EQ(conn_->cachedStatementCount(), before + 1);
  EXPECT_EQ(conn_->queryValue("SELECT CAST(? AS INTEGER) + 1 FROM RDB$DATABASE", {SqlValue::integer(41)}, {.native = true}), "42");
}

// The prepared statements are found by their text, the most recently used
// kept when the cache is full, and none is kept past a change of the schema.
TEST_F(ConnectionTest, TheStatementCacheKeepsTheRecentAndForgetsTheOldest) {
  const auto select = [](int n) { return "SELECT " + std::to_string(n) + " FROM RDB$DATABASE"; };
  const auto run = [&](int n) {
    const std::size_t before = Connection::preparationsInProcess();
    EXPECT_EQ(conn_->queryValue(select(n), {}, {.native = true}), std::to_string(n));
    return Connection::preparationsInProcess() - before;
  };
  // Enough statements to fill the cache and push the first ones out.
  constexpr int kStatements = 300;
  for (int n = 1; n <= kStatements; ++n)
    EXPECT_EQ(run(n), 1u) << n;
  struct Case {
    int statement;
    std::size_t preparations;
    const char* why;
  };
  const Case cases[] = {
      {kStatements, 0, "the newest is kept"},
      {kStatements - 100, 0, "one used lately is kept"},
      {1, 1, "the oldest went when the cache was full"},
      {1, 0, "prepared again, it is kept again"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(run(c.statement), c.preparations) << c.why;

  // A change of the schema on another connection lets every statement go.
  Connection other = TestDatabase::shared().connect();
  other.executeDefinition("RECREATE TABLE CACHE_GONE_T (ID INTEGER)");
  EXPECT_EQ(run(kStatements), 1u) << "after a change of the schema";
  EXPECT_EQ(run(kStatements), 0u);
  EXPECT_EQ(run(1), 1u);
  other.executeDefinition("DROP TABLE CACHE_GONE_T");
}

// A statement run again logs its text masked as the secrets stand at that
// run, and the text its caller gave at that run.
TEST_F(ConnectionTest, ARepeatedStatementIsLoggedMaskedAsTheSecretsStandNow) {
  const std::string sql = "SELECT 'cache-secret-4711' FROM RDB$DATABASE";
  const auto lastLogged = [&] { return conn_->statementLog().entries().back(); };
  conn_->queryValue(sql, {}, {.native = true});
  EXPECT_EQ(lastLogged().sentSql, sql);
  runtime::SecretMask::add("cache-secret-4711");
  conn_->queryValue(sql, {}, {.native = true});
  EXPECT_EQ(lastLogged().callerSql, "SELECT '***' FROM RDB$DATABASE");
  EXPECT_EQ(lastLogged().sentSql, "SELECT '***' FROM RDB$DATABASE");
  conn_->queryValue(sql, {}, {.native = true, .loggedSql = "SELECT 'other' FROM RDB$DATABASE"});
  EXPECT_EQ(lastLogged().callerSql, "SELECT 'other' FROM RDB$DATABASE");
  EXPECT_EQ(lastLogged().sentSql, "SELECT '***' FROM RDB$DATABASE");
}

// A pooled connection keeps the tables its windows found, so that the next
// window does not look for them again; what may have gone is looked for.
TEST_F(ConnectionTest, FoundTablesAreForgottenWhenTheSchemaChangesOrAStatementFails) {
  createTable("KNOWN_T", "ID INTEGER");
  EXPECT_FALSE(conn_->tableKnown("KNOWN_T"));
  conn_->rememberTable("KNOWN_T");
  EXPECT_TRUE(conn_->tableKnown("KNOWN_T"));
  EXPECT_FALSE(conn_->tableKnown("OTHER_T"));

  // A drop on another connection of the process.
  Connection other = TestDatabase::shared().connect();
  other.execute("DROP TABLE KNOWN_T", {}, {.native = true});
  EXPECT_FALSE(conn_->tableKnown("KNOWN_T"));

  conn_->rememberTable("KNOWN_T");
  EXPECT_TRUE(conn_->tableKnown("KNOWN_T"));
  // A failed statement (the table another program dropped).
  EXPECT_THROW(conn_->queryValue("SELECT COUNT(*) FROM KNOWN_T", {}, {.native = true}), DbError);
  EXPECT_FALSE(conn_->tableKnown("KNOWN_T"));

  // What was found before a change the connection has not seen yet is not
  // kept past it.
  EXPECT_FALSE(conn_->tableKnown("KNOWN_T"));
  other.executeDefinition("CREATE TABLE KNOWN_T (ID INTEGER)");
  conn_->rememberTable("KNOWN_T");
  EXPECT_FALSE(conn_->tableKnown("KNOWN_T"));
  other.execute("DROP TABLE KNOWN_T", {}, {.native = true});
}

TEST_F(ConnectionTest, CommitKeepsAndRollbackUndoes) {
  createTable("TX_T", "ID INTEGER NOT NULL PRIMARY KEY");
  conn_->begin();
  conn_->execute("INSERT INTO TX_T VALUES (1)");
  conn_->rollback();
  EXPECT_EQ(countOf(*conn_, "TX_T"), "0");

  conn_->begin();
  conn_->execute("INSERT INTO TX_T VALUES (2)");
  EXPECT_TRUE(conn_->inTransaction());
  conn_->commit();
  EXPECT_FALSE(conn_->inTransaction());
  Connection other = TestDatabase::shared().connect();
  EXPECT_EQ(countOf(other, "TX_T"), "1");
}

TEST_F(ConnectionTest, ClosingWithATransactionRunningRollsItBack) {
  createTable("CLOSE_T", "ID INTEGER NOT NULL PRIMARY KEY");
  {
    Connection conn = TestDatabase::shared().connect();
    conn.begin();
    conn.execute("INSERT INTO CLOSE_T VALUES (1)");
  }
  EXPECT_EQ(countOf(*conn_, "CLOSE_T"), "0");
}

TEST_F(ConnectionTest, AFailedCommitRollsBackAndReportsTheEngineText) {
  // Firebird builds a new index when the transaction commits, so duplicates
  // under a new unique index make the commit itself fail.
  createTable("DUP_T", "ID INTEGER NOT NULL PRIMARY KEY, CODE INTEGER");
  conn_->execute("INSERT INTO DUP_T VALUES (1, 5)");
  conn_->execute("INSERT INTO DUP_T VALUES (2, 5)");
  conn_->begin();
  conn_->execute("CREATE UNIQUE INDEX DUP_T_CODE ON DUP_T (CODE)", {}, {.native = true});
  conn_->execute("INSERT INTO DUP_T VALUES (3, 6)");
  try {
    conn_->commit();
    FAIL() << "the commit succeeded";
  } catch (const DbError& e) {
    EXPECT_NE(e.engineText().find("duplicate"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(conn_->inTransaction());
  EXPECT_EQ(countOf(*conn_, "DUP_T"), "2");
  EXPECT_EQ(conn_->queryValue("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'DUP_T_CODE'"), "0");
}

TEST_F(ConnectionTest, SavepointsUndoOnlyTheInnerPart) {
  createTable("SP_T", "ID INTEGER NOT NULL PRIMARY KEY");
  conn_->begin();
  conn_->execute("INSERT INTO SP_T VALUES (1)");
  conn_->savepoint("INNER1");
  conn_->execute("INSERT INTO SP_T VALUES (2)");
  conn_->rollbackToSavepoint("INNER1");
  conn_->savepoint("INNER2");
  conn_->execute("INSERT INTO SP_T VALUES (3)");
  conn_->releaseSavepoint("INNER2");
  conn_->commit();
  QueryResult ids = conn_->query("SELECT ID FROM SP_T ORDER BY ID");
  ASSERT_EQ(ids.rows.size(), 2u);
  EXPECT_EQ(ids.rows[0][0], "1");
  EXPECT_EQ(ids.rows[1][0], "3");
}

TEST_F(ConnectionTest, SavepointsNeedATransactionAndAnIdentifier) {
  EXPECT_THROW(conn_->savepoint("S1"), DbError);
  conn_->begin();
  EXPECT_THROW(conn_->savepoint("S1; DROP TABLE X"), DbError);
  EXPECT_THROW(conn_->begin(), DbError);
  conn_->rollback();
}

TEST_F(ConnectionTest, TransactionOptionsApplyWhenTheNextTransactionStarts) {
  const char* isolation = "SELECT RDB$GET_CONTEXT('SYSTEM', 'ISOLATION_LEVEL') FROM RDB$DATABASE";
  const char* timeout = "SELECT MON$LOCK_TIMEOUT FROM MON$TRANSACTIONS WHERE MON$TRANSACTION_ID = CURRENT_TRANSACTION";

  conn_->setTransactionOptions({Isolation::Snapshot, 7});
  conn_->begin();
  EXPECT_EQ(conn_->queryValue(isolation, {}, {.native = true}), "SNAPSHOT");
  EXPECT_EQ(conn_->queryValue(timeout, {}, {.native = true}), "7");
  // Options set mid-transaction wait for the next one.
  conn_->setTransactionOptions({Isolation::ReadCommitted, 3});
  EXPECT_EQ(conn_->queryValue(timeout, {}, {.native = true}), "7");
  conn_->commit();

  conn_->begin();
  EXPECT_EQ(conn_->queryValue(isolation, {}, {.native = true}), "READ COMMITTED");
  EXPECT_EQ(conn_->queryValue(timeout, {}, {.native = true}), "3");
  conn_->commit();
  // Single statements run in short read-committed transactions with the same options.
  EXPECT_EQ(conn_->queryValue(timeout, {}, {.native = true}), "3");
}

// A statement group runs its statements in one short transaction: the
// reads share it, a write joins it and is seen by others only when the group
// ends, a failed statement leaves what the group did, a change of options
// starts a new transaction with them, and begin() commits the group's work
// first, so that a rollback of the explicit transaction leaves it.
TEST_F(ConnectionTest, AStatementGroupSharesOneShortTransaction) {
  createTable("GRP_T", "ID INTEGER NOT NULL PRIMARY KEY");
  Connection other = TestDatabase::shared().connect();
  const char* current = "SELECT CURRENT_TRANSACTION FROM RDB$DATABASE";
  const char* timeout = "SELECT MON$LOCK_TIMEOUT FROM MON$TRANSACTIONS WHERE MON$TRANSACTION_ID = CURRENT_TRANSACTION";
  conn_->setTransactionOptions({Isolation::ReadCommitted, 5});

  // Outside a group each statement has a transaction of its own.
  EXPECT_NE(conn_->queryValue(current, {}, {.native = true}), conn_->queryValue(current, {}, {.native = true}));

  {
    StatementGroup group(*conn_);
    const SqlCell first = conn_->queryValue(current, {}, {.native = true});
    EXPECT_EQ(conn_->queryValue(current, {}, {.native = true}), first);
    EXPECT_EQ(conn_->queryValue(timeout, {}, {.native = true}), "5");
    conn_->execute("INSERT INTO GRP_T (ID) VALUES (1)");
    const SqlCell writing = conn_->queryValue(current, {}, {.native = true});
    EXPECT_THROW(conn_->execute("INSERT INTO GRP_T (ID) VALUES (1)"), DbError);
    EXPECT_EQ(conn_->queryValue(current, {}, {.native = true}), writing);
    EXPECT_EQ(countOf(other, "GRP_T"), "0");
    // A new lock timeout ends the group's transaction; the next statement
    // runs in one with the new options.
    EXPECT_TRUE(conn_->applyConnectionSetting("SET TRANSACTION LOCK TIMEOUT 9"));
    EXPECT_EQ(countOf(other, "GRP_T"), "1");
    EXPECT_EQ(conn_->queryValue(timeout, {}, {.native = true}), "9");
    conn_->execute("INSERT INTO GRP_T (ID) VALUES (2)");
    conn_->begin();
    conn_->execute("INSERT INTO GRP_T (ID) VALUES (3)");
    conn_->rollback();
    EXPECT_EQ(countOf(other, "GRP_T"), "2");
    conn_->execute("INSERT INTO GRP_T (ID) VALUES (4)");
    {
      StatementGroup inner(*conn_);
    }
    EXPECT_EQ(countOf(other, "GRP_T"), "2");
    group.finish();
  }
  EXPECT_EQ(countOf(other, "GRP_T"), "3");
  EXPECT_NE(conn_->queryValue(current, {}, {.native = true}), conn_->queryValue(current, {}, {.native = true}));
}

// With kept reads the plain reads of a burst share one read-only
// transaction, which still sees what others commit between them; a write
// commits at once in a transaction of its own; begin(), snapshot options,
// endKeptReads() and turning them off each end the kept one, a new lock
// timeout does not; a statement group is not cut short by endKeptReads().
TEST_F(ConnectionTest, KeptReadsShareOneReadOnlyTransactionUntilLetGo) {
  createTable("KEPT_T", "ID INTEGER NOT NULL PRIMARY KEY");
  Connection other = TestDatabase::shared().connect();
  const auto current = [this] {
    return conn_->queryValue("SELECT CURRENT_TRANSACTION FROM RDB$DATABASE", {}, {.native = true});
  };
  conn_->setKeepReads(true);

  const std::size_t before = Connection::transactionsInProcess();
  const SqlCell first = current();
  EXPECT_EQ(conn_->queryValue("SELECT MON$READ_ONLY FROM MON$TRANSACTIONS WHERE MON$TRANSACTION_ID = "
                              "CURRENT_TRANSACTION",
                              {}, {.native = true}),
            "1");
  other.execute("INSERT INTO KEPT_T (ID) VALUES (1)");
  EXPECT_EQ(countOf(*conn_, "KEPT_T"), "1");
  EXPECT_EQ(current(), first);
  // The other connection's insert started one transaction; the reads, one.
  EXPECT_EQ(Connection::transactionsInProcess() - before, 2u);

  conn_->execute("INSERT INTO KEPT_T (ID) VALUES (2)");
  EXPECT_EQ(countOf(other, "KEPT_T"), "2");
  const SqlCell afterWrite = current();
  EXPECT_NE(afterWrite, first);

  conn_->begin();
  EXPECT_NE(current(), afterWrite);
  conn_->execute("INSERT INTO KEPT_T (ID) VALUES (3)");
  conn_->rollback();
  EXPECT_EQ(countOf(other, "KEPT_T"), "2");

  const SqlCell kept = current();
  conn_->endKeptReads();
  const SqlCell next = current();
  EXPECT_NE(next, kept);
  {
    StatementGroup group(*conn_);
    const SqlCell grouped = current();
    conn_->endKeptReads();
    EXPECT_EQ(current(), grouped);
    group.finish();
  }

  // Reads never wait for a lock: a new lock timeout keeps the transaction;
  // the write after it runs with the new timeout.
  const SqlCell beforeTimeout = current();
  EXPECT_TRUE(conn_->applyConnectionSetting("SET TRANSACTION LOCK TIMEOUT 7"));
  EXPECT_EQ(current(), beforeTimeout);
  conn_->execute("INSERT INTO KEPT_T (ID) SELECT 4 FROM RDB$DATABASE WHERE (SELECT MON$LOCK_TIMEOUT FROM "
                 "MON$TRANSACTIONS WHERE MON$TRANSACTION_ID = CURRENT_TRANSACTION) = 7");
  EXPECT_EQ(countOf(other, "KEPT_T"), "3");

  conn_->setTransactionOptions({Isolation::Snapshot, std::nullopt});
  EXPECT_NE(current(), current());
  conn_->setTransactionOptions({Isolation::ReadCommitted, std::nullopt});
  const SqlCell again = current();
  EXPECT_EQ(current(), again);
  conn_->setKeepReads(false);
  EXPECT_NE(current(), current());
}

TEST_F(ConnectionTest, FrameSettingStatementsBecomeTransactionOptions) {
  struct Case {
    const char* sql;
    bool taken;
    TransactionOptions expected;
  };
  const Case cases[] = {
      {"SET TRANSACTION ISOLATION LEVEL READ COMMITTED", true, {Isolation::ReadCommitted, std::nullopt}},
      {"SET TRANSACTION LOCK TIMEOUT 15", true, {Isolation::Snapshot, 15}},
      {"SET TRANSACTION READ COMMITTED LOCK TIMEOUT 4", true, {Isolation::ReadCommitted, 4}},
      {"SET LOCK_TIMEOUT 15000", true, {Isolation::Snapshot, 15}},
      {"SET LOCK_TIMEOUT -1", true, {Isolation::Snapshot, std::nullopt}},
      {"SELECT 1 FROM RDB$DATABASE", false, {Isolation::Snapshot, std::nullopt}},
  };
  for (const Case& c : cases) {
    conn_->setTransactionOptions({Isolation::Snapshot, std::nullopt});
    EXPECT_EQ(conn_->applyConnectionSetting(c.sql), c.taken) << c.sql;
    EXPECT_EQ(conn_->transactionOptions(), c.expected) << c.sql;
  }
  EXPECT_FALSE(conn_->inTransaction());
}

// Firebird starts no transaction waiting longer than 32767 seconds for a
// lock: such a setting is refused where it is set, the options stay as they
// were and statements still run.
TEST_F(ConnectionTest, ALockTimeoutLongerThanTheEngineHoldsIsRefused) {
  const char* timeout = "SELECT MON$LOCK_TIMEOUT FROM MON$TRANSACTIONS WHERE MON$TRANSACTION_ID = CURRENT_TRANSACTION";
  conn_->setTransactionOptions({Isolation::ReadCommitted, 32768});
  EXPECT_THROW(conn_->queryValue(timeout, {}, {.native = true}), DbError) << "the engine took 32768 seconds";
  conn_->setTransactionOptions({Isolation::ReadCommitted, 15});
  EXPECT_TRUE(conn_->applyConnectionSetting("SET TRANSACTION LOCK TIMEOUT 32767"));
  EXPECT_EQ(conn_->queryValue(timeout, {}, {.native = true}), "32767");
  for (const char* sql :
       {"SET TRANSACTION LOCK TIMEOUT 32768", "SET TRANSACTION LOCK TIMEOUT 60000", "SET LOCK_TIMEOUT 60000000"}) {
    SCOPED_TRACE(sql);
    EXPECT_THROW(conn_->applyConnectionSetting(sql), DbError);
    EXPECT_EQ(conn_->transactionOptions(), (TransactionOptions{Isolation::ReadCommitted, 32767}));
    EXPECT_EQ(conn_->queryValue(timeout, {}, {.native = true}), "32767");
  }
}

TEST_F(ConnectionTest, LockTimeoutEndsAWaitForALockedRow) {
  createTable("LOCK_T", "ID INTEGER NOT NULL PRIMARY KEY, N INTEGER");
  conn_->execute("INSERT INTO LOCK_T VALUES (1, 0)");
  Connection other = TestDatabase::shared().connect();
  conn_->begin();
  conn_->execute("UPDATE LOCK_T SET N = 1 WHERE ID = 1");

  other.setTransactionOptions({Isolation::ReadCommitted, 1});
  other.begin();
  auto started = std::chrono::steady_clock::now();
  try {
    other.execute("UPDATE LOCK_T SET N = 2 WHERE ID = 1");
    FAIL() << "the locked row was updated";
  } catch (const DbError& e) {
    EXPECT_NE(std::string(e.engineText()).find("lock"), std::string::npos) << e.what();
  }
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  other.rollback();
  conn_->commit();
}

TEST_F(ConnectionTest, ReadsOutsideATransactionSeeNewRows) {
  createTable("SEE_T", "ID INTEGER NOT NULL PRIMARY KEY");
  EXPECT_EQ(countOf(*conn_, "SEE_T"), "0");
  Connection writer = TestDatabase::shared().connect();
  writer.execute("INSERT INTO SEE_T VALUES (1)");
  EXPECT_EQ(countOf(*conn_, "SEE_T"), "1");
  EXPECT_FALSE(conn_->inTransaction());
}

TEST_F(ConnectionTest, AWriteWhileAReadCursorIsOpenEndsTheCursorAndIsKept) {
  createTable("CUR_T", "ID INTEGER NOT NULL PRIMARY KEY");
  for (int i = 1; i <= 3; ++i)
    conn_->execute("INSERT INTO CUR_T VALUES (?)", {SqlValue::integer(i)});
  Statement reader = conn_->prepare("SELECT ID FROM CUR_T ORDER BY ID");
  reader.execute();
  EXPECT_EQ(reader.fetch(1).size(), 1u);
  // Plain reads run read-only; the write needs a transaction of its own.
  conn_->execute("INSERT INTO CUR_T VALUES (4)");
  EXPECT_FALSE(reader.cursorOpen());
  EXPECT_TRUE(reader.fetch(10).empty());

  reader.execute();
  EXPECT_EQ(reader.fetch(1).size(), 1u);
  conn_->begin();
  EXPECT_FALSE(reader.cursorOpen());
  conn_->execute("INSERT INTO CUR_T VALUES (5)");
  conn_->commit();
  Connection other = TestDatabase::shared().connect();
  EXPECT_EQ(countOf(other, "CUR_T"), "5");
}

TEST_F(ConnectionTest, StatementLogRecordsBothFormsValuesAndResults) {
  createTable("LOG_T", "ID INTEGER NOT NULL PRIMARY KEY, D VARCHAR(20)");
  conn_->execute("INSERT INTO LOG_T VALUES (1, 'x')");
  conn_->statementLog().clear();

  conn_->query("SELECT TOP 1 ISNULL(D,'') FROM LOG_T WHERE D <> ?", {SqlValue::text("O'Brien")});
  long long changed = conn_->execute("DELETE LOG_T WHERE ID = ?", {SqlValue::integer(1)});
  EXPECT_EQ(changed, 1);
  EXPECT_THROW(conn_->execute("DELETE NO_SUCH_TABLE WHERE ID = 1"), DbError);

  std::vector<StatementLogEntry> entries = conn_->statementLog().entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].callerSql, "SELECT TOP 1 ISNULL(D,'') FROM LOG_T WHERE D <> ?");
  EXPECT_EQ(entries[0].sentSql, "SELECT FIRST 1 COALESCE(D,'') FROM LOG_T WHERE D <> ?");
  EXPECT_EQ(entries[0].params, std::vector<std::string>{"'O''Brien'"});
  EXPECT_TRUE(entries[0].ok);
  EXPECT_EQ(entries[1].sentSql, "DELETE FROM LOG_T WHERE ID = ?");
  EXPECT_EQ(entries[1].rowsAffected, 1);
  EXPECT_FALSE(entries[2].ok);
  EXPECT_NE(entries[2].errorText.find("NO_SUCH_TABLE"), std::string::npos) << entries[2].errorText;
  EXPECT_TRUE(conn_->statementLog().containsCallerSql("DELETE LOG_T WHERE ID = ?"));
}

TEST_F(ConnectionTest, PasswordsNeverReachLogsOrMessages) {
  // A password with blanks is hidden whole, not only up to its first blank.
  const std::string secret = "Zq9 secreta 2024";
  const std::string tail = "secreta 2024";
  ConnectionSettings settings = TestDatabase::shared().settings();
  settings.password = secret;
  try {
    Connection conn = Connection::open(settings);  // Embedded attachments do not check it.
    EXPECT_THROW(conn.execute("SELECT * FROM NO_SUCH_TABLE"), DbError);
    for (const StatementLogEntry& entry : conn.statementLog().entries()) {
      EXPECT_EQ(entry.errorText.find(tail), std::string::npos);
      EXPECT_EQ(entry.sentSql.find(tail), std::string::npos);
    }
  } catch (const DbError& e) {
    // A server refuses the wrong password, and says so without it.
    EXPECT_EQ(std::string(e.what()).find(tail), std::string::npos) << e.what();
  }
  settings.database = "/no/such/folder/x.fdb";
  try {
    Connection::open(settings);
    FAIL();
  } catch (const DbError& e) {
    EXPECT_EQ(std::string(e.what()).find(tail), std::string::npos) << e.what();
  }
  ConnectionSettings odbc{Engine::SqlServer, "DRIVER=FreeTDS;SERVER=x;PWD=" + secret + ";", "sa", secret, ""};
  EXPECT_EQ(odbc.describe().find(tail), std::string::npos) << odbc.describe();
}

TEST_F(ConnectionTest, FailuresNameWhatFailedAndCarryTheEngineText) {
  struct Case {
    std::string database;
    std::string expectedInMessage;
  };
  const Case cases[] = {
      {(TestDatabase::shared().path().parent_path() / "missing.fdb").string(), "missing.fdb"},
      {"/no/such/folder/x.fdb", "/no/such/folder/x.fdb"},
      {"", "no hay una base de datos configurada"},
  };
  for (const Case& c : cases) {
    ConnectionSettings settings = TestDatabase::shared().settings();
    settings.database = c.database;
    try {
      Connection::open(settings);
      ADD_FAILURE() << "opened " << c.database;
    } catch (const DbError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expectedInMessage), std::string::npos) << e.what();
    }
  }
  try {
    conn_->execute("UPDATE NO_SUCH_TABLE SET X = 1");
    FAIL();
  } catch (const DbError& e) {
    EXPECT_NE(e.action().find("UPDATE NO_SUCH_TABLE SET X = 1"), std::string::npos) << e.what();
    EXPECT_NE(e.engineText().find("Table unknown"), std::string::npos) << e.what();
  }
  // The connection stays usable after a refused statement.
  EXPECT_EQ(conn_->queryValue("SELECT 1"), "1");
}

// The ODBC backend is loaded by its name at the first SQL Server connection:
// the failure is the driver manager's, not a backend SOCI could not find.
TEST(SqlServerConnectionTest, TheFirstConnectionLoadsTheOdbcBackend) {
  ConnectionSettings settings{Engine::SqlServer, "DRIVER={KantovaNoSuchDriver};SERVER=127.0.0.1;", "sa", "x", ""};
  try {
    Connection::open(settings);
    FAIL() << "opened " << settings.database;
  } catch (const DbError& e) {
    EXPECT_NE(e.engineText().find("KantovaNoSuchDriver"), std::string::npos) << e.engineText();
    EXPECT_EQ(e.engineText().find("backend"), std::string::npos) << e.engineText();
  }
}

TEST_F(ConnectionTest, SelectableProceduresRunThroughTheDialect) {
  conn_->execute(
      "CREATE OR ALTER PROCEDURE KDB_ECO (A INTEGER, B VARCHAR(20)) RETURNS (R VARCHAR(40)) AS "
      "BEGIN R = B || ':' || A; SUSPEND; END",
      {}, {.native = true});
  QueryResult rows = conn_->query("EXEC [dbo].[KDB_ECO] 7, '{\"k\":\"v\"}'", {}, {.procedureReturnsRows = true});
  ASSERT_EQ(rows.rows.size(), 1u);
  EXPECT_EQ(rows.rows[0][0], "{\"k\":\"v\"}:7");
  // Called without saying it returns rows, its values cannot be read: a clear refusal.
  try {
    conn_->query("EXEC KDB_ECO 7, 'x'");
    FAIL() << "EXECUTE PROCEDURE with outputs ran";
  } catch (const DbError& e) {
    EXPECT_NE(e.engineText().find("SUSPEND"), std::string::npos) << e.what();
  }
  EXPECT_EQ(conn_->queryValue("SELECT 1"), "1");
}

// Text a person wrote that may only read: inside a transaction anything but a
// query is refused before it runs, nothing is written, defined or ended, and
// the transaction goes on with its own work.
TEST_F(ConnectionTest, AStatementThatMayOnlyReadRefusesAnythingButAQuery) {
  createTable("SOLO_T", "ID INTEGER NOT NULL PRIMARY KEY, N VARCHAR(10)");
  conn_->execute("INSERT INTO SOLO_T VALUES (1, 'uno')");
  const StatementOptions onlyReads{.onlyReads = true};
  // Run once as the system's own statement, so its preparation is cached.
  EXPECT_EQ(conn_->execute("DELETE FROM SOLO_T WHERE ID = 99"), 0);
  const char* refused[] = {
      "DELETE FROM SOLO_T WHERE ID = 99",  // the cached one is not reused
      "DELETE FROM SOLO_T",
      "UPDATE SOLO_T SET N = 'otro'",
      "INSERT INTO SOLO_T VALUES (2, 'dos')",
      "UPDATE SOLO_T SET N = 'otro' WHERE ID = 1 RETURNING N",
      "COMMIT",
      "ROLLBACK",
      "  /* nota */ commit work",
      "SAVEPOINT S1",
      "SET TRANSACTION LOCK TIMEOUT 0",
      "CREATE TABLE SOLO_NUEVA (A INTEGER)",
      "DROP TABLE SOLO_T",
      "ALTER TABLE SOLO_T ADD M INTEGER",
      "SELECT GEN_ID(SOLO_G, 1) FROM RDB$DATABASE",
      "SELECT NEXT VALUE FOR SOLO_G FROM RDB$DATABASE",
      "EXEC SOLO_PROC",
      "EXECUTE BLOCK AS BEGIN DELETE FROM SOLO_T; END",
      "EXECUTE BLOCK RETURNS (K INTEGER) AS BEGIN DELETE FROM SOLO_T; K = 1; SUSPEND; END",
      "",
  };
  conn_->begin();
  conn_->execute("INSERT INTO SOLO_T VALUES (3, 'tres')");
  for (const char* sql : refused) {
    SCOPED_TRACE(sql);
    try {
      conn_->query(sql, {}, onlyReads);
      ADD_FAILURE() << "ran";
    } catch (const DbError& e) {
      EXPECT_EQ(e.engineText(), "la sentencia no es una consulta que solo lee datos");
    }
    EXPECT_TRUE(conn_->inTransaction());
    EXPECT_EQ(conn_->queryValue("SELECT COUNT(*) || '/' || MIN(N) FROM SOLO_T", {}, onlyReads), "2/tres");
  }
  const struct {
    const char* sql;
    const char* value;
  } queries[] = {
      {"SELECT N FROM SOLO_T WHERE ID = 1", "uno"},
      {"select count(*) from SOLO_T", "2"},
      {"WITH X AS (SELECT ID FROM SOLO_T) SELECT MAX(ID) FROM X", "3"},
      {"SELECT CAST('DELETE FROM SOLO_T; COMMIT' AS VARCHAR(30)) FROM RDB$DATABASE", "DELETE FROM SOLO_T; COMMIT"},
  };
  for (const auto& q : queries)
    EXPECT_EQ(conn_->queryValue(q.sql, {}, onlyReads), q.value) << q.sql;
  conn_->commit();
  Connection other = TestDatabase::shared().connect();
  EXPECT_EQ(other.queryValue("SELECT LIST(ID || N, ',') FROM (SELECT ID, N FROM SOLO_T ORDER BY ID)"), "1uno,3tres");
  EXPECT_EQ(other.queryValue("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'SOLO_NUEVA'"), "0");
  EXPECT_EQ(other.queryValue("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'SOLO_T'"), "2");
  // Outside a transaction it is refused the same, and the system's own
  // statement of that text still runs.
  EXPECT_THROW(conn_->query("DELETE FROM SOLO_T WHERE ID = 99", {}, onlyReads), DbError);
  EXPECT_EQ(conn_->execute("DELETE FROM SOLO_T WHERE ID = 99"), 0);
}

TEST_F(ConnectionTest, JoinedUpdatesAndDeletesRunInTheirFirebirdForm) {
  createTable("KCB", "ID_TRANS INTEGER NOT NULL PRIMARY KEY, ID_CLIENTE INTEGER");
  createTable("KCB_ITEMS", "ID_TRANS INTEGER NOT NULL, ITEM INTEGER NOT NULL, ID_CLIENTE INTEGER, PRIMARY KEY (ID_TRANS, ITEM)");
  conn_->execute("INSERT INTO KCB VALUES (1, 15)");
  conn_->execute("INSERT INTO KCB VALUES (2, 16)");
  for (int item = 1; item <= 2; ++item) {
    conn_->execute("INSERT INTO KCB_ITEMS (ID_TRANS, ITEM) VALUES (1, ?)", {SqlValue::integer(item)});
    conn_->execute("INSERT INTO KCB_ITEMS (ID_TRANS, ITEM) VALUES (2, ?)", {SqlValue::integer(item)});
  }
  long long updated = conn_->execute(
      "UPDATE KCB_ITEMS SET ID_CLIENTE = C.ID_CLIENTE FROM KCB C, KCB_ITEMS I WHERE I.ID_TRANS = C.ID_TRANS AND "
      "ISNULL(I.ID_CLIENTE,0) = 0 AND C.ID_CLIENTE = 15");
  EXPECT_EQ(updated, 2);
  EXPECT_EQ(conn_->queryValue("SELECT COUNT(*) FROM KCB_ITEMS WHERE ID_CLIENTE = 15"), "2");
  EXPECT_EQ(conn_->queryValue("SELECT COUNT(*) FROM KCB_ITEMS WHERE ID_CLIENTE IS NULL"), "2");

  long long deleted = conn_->execute(
      "DELETE KCB_ITEMS FROM KCB_ITEMS I, KCB C WHERE I.ID_TRANS = C.ID_TRANS AND C.ID_CLIENTE = 16");
  EXPECT_EQ(deleted, 2);
  EXPECT_EQ(countOf(*conn_, "KCB_ITEMS"), "2");
}

// A client configured without the embedded engine (as on a machine lacking
// it) must say so; the child process gets a Firebird configuration of its own.
TEST(MissingEngineTest, OpeningWithoutTheEmbeddedEngineSaysSo) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::string pattern = (std::filesystem::temp_directory_path() / "kantova-db-no-engine-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  std::filesystem::path folder = pattern;
  {
    std::ofstream conf(folder / "firebird.conf");
    conf << "Providers = Remote\n";
  }
  std::filesystem::path messages = "/usr/lib/x86_64-linux-gnu/firebird/3.0/firebird.msg";
  std::error_code ignored;
  if (std::filesystem::exists(messages))
    std::filesystem::create_symlink(messages, folder / "firebird.msg", ignored);
  EXPECT_EXIT(
      {
        setenv("FIREBIRD", folder.c_str(), 1);
        try {
          ConnectionSettings settings;
          settings.database = (folder / "x.fdb").string();
          Connection::open(settings);
        } catch (const DbError& e) {
          std::cerr << e.what();
          // The child process made a folder of its own when it ran the test body.
          std::filesystem::remove_all(folder);
          std::exit(3);
        }
        std::exit(0);
      },
      ::testing::ExitedWithCode(3), "no se pudo cargar el motor Firebird embebido");
  std::filesystem::remove_all(folder, ignored);
}

// A configuration folder left by an earlier version of the library (without
// the short deadlock scan) gets this version's settings: otherwise a killed
// desk's locks would hold the others for ten seconds.
TEST(EmbeddedEngineTest, AnOlderConfigurationIsBroughtUpToDate) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::string pattern = (std::filesystem::temp_directory_path() / "kantova-db-old-conf-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path tmp = pattern;
  const std::filesystem::path root = tmp / ("kantova-firebird-" + std::to_string(::getuid()));
  std::filesystem::create_directories(root / "lock");
  {
    std::ofstream conf(root / "firebird.conf");
    conf << "ServerMode = SuperClassic\n";
  }
  EXPECT_EXIT(
      {
        unsetenv("FIREBIRD");
        unsetenv("FIREBIRD_LOCK");
        setenv("TMPDIR", tmp.c_str(), 1);
        if (EmbeddedEngine::prepare() != root.string()) std::exit(4);
        std::ifstream in(root / "firebird.conf");
        std::stringstream text;
        text << in.rdbuf();
        std::cerr << text.str();
        std::exit(3);
      },
      ::testing::ExitedWithCode(3), "ServerMode = SuperClassic\nDeadlockTimeout = 1\n");
  std::error_code ignored;
  std::filesystem::remove_all(tmp, ignored);
}

// A stop signal ends a process that has a database open, as it ends any
// other: the client library must not take it to shut the attachments down
// and leave the process running with its work failing.
TEST(StopSignalTest, AStopSignalEndsAProcessWithAnOpenDatabase) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child, killed, cannot remove what it made: it works in the folder the
  // parent made (named in the environment it inherits), removed here.
  constexpr const char* kFolderVariable = "KANTOVA_STOP_SIGNAL_TEST_FOLDER";
  std::filesystem::path folder;
  if (const char* given = std::getenv(kFolderVariable)) {
    folder = given;
  } else {
    std::string pattern = (std::filesystem::temp_directory_path() / "kantova-db-stop-signal-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    ::setenv(kFolderVariable, folder.c_str(), 1);
  }
  for (int stop : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(stop);
    EXPECT_EXIT(
        {
          ConnectionSettings settings;
          settings.database = (folder / ("stop-" + std::to_string(stop) + ".fdb")).string();
          settings.forcedWrites = false;
          Connection::createFirebirdDatabase(settings);
          Connection connection = Connection::open(settings);
          connection.execute("CREATE TABLE KSTOP (ID INTEGER)");
          ::raise(stop);
          // Still here: whoever took the signal shut the attachment down.
          std::this_thread::sleep_for(std::chrono::seconds(2));
          std::cerr << "el proceso siguió en marcha";
          std::exit(0);
        },
        ::testing::KilledBySignal(stop), "");
  }
  ::unsetenv(kFolderVariable);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

// Every process of the machine keeps its locks in one folder, whoever runs
// it and whatever its temporary folder: two lock tables for one database file
// corrupt it. A folder that cannot safely be shared is refused, never used.
TEST(EmbeddedEngineTest, TheSharedLockFolderIsMadeForEveryoneOrRefused) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "kantova-db-lock-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path base = pattern;
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> before;  // what the folder's place holds beforehand
    const char* refusal;                           // part of the refusal, or nullptr when usable
  };
  const fs::perms shared = fs::perms::all | fs::perms::sticky_bit;
  const std::vector<Case> cases = {
      {"missing", [](const fs::path&) {}, nullptr},
      {"ours-but-closed", [](const fs::path& p) { fs::create_directory(p); fs::permissions(p, fs::perms::owner_all); },
       nullptr},
      {"a-file", [](const fs::path& p) { std::ofstream(p) << "x"; }, "no es una carpeta"},
      {"a-link", [&](const fs::path& p) { fs::create_directory_symlink(base, p); }, "no es una carpeta"},
      {"someone-elses-unsticky",
       [](const fs::path& p) {
         fs::create_directory(p);
         fs::permissions(p, fs::perms::all);
         if (::geteuid() == 0 && ::chown(p.c_str(), 65534, 65534) != 0) std::abort();
       },
       ::geteuid() == 0 ? "bit de permanencia" : nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = base / c.name;
    c.before(folder);
    const std::string refusal = EmbeddedEngine::checkLockFolder(folder.string());
    if (c.refusal == nullptr) {
      EXPECT_EQ(refusal, "");
      EXPECT_TRUE(fs::is_directory(fs::symlink_status(folder)));
      EXPECT_EQ(fs::status(folder).permissions() & shared, shared);
    } else {
      EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
      EXPECT_NE(refusal.find(folder.string()), std::string::npos) << refusal;
    }
  }
  std::error_code ignored;
  fs::remove_all(base, ignored);
}

// The lock folder does not follow the temporary folder: two sessions with
// different ones share the lock tables.
TEST(EmbeddedEngineTest, TheLockFolderIsTheSameWhateverTheTemporaryFolder) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::string pattern = (std::filesystem::temp_directory_path() / "kantova-db-tmp-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  EXPECT_EXIT(
      {
        unsetenv("FIREBIRD");
        unsetenv("FIREBIRD_LOCK");
        setenv("TMPDIR", pattern.c_str(), 1);
        EmbeddedEngine::prepare();
        const char* lock = std::getenv("FIREBIRD_LOCK");
        std::cerr << "lock=" << (lock ? lock : "") << ";refusal=" << EmbeddedEngine::refusal() << ";";
        std::error_code kept;
        std::filesystem::remove_all(pattern, kept);
        std::exit(3);
      },
      ::testing::ExitedWithCode(3), std::string("lock=") + EmbeddedEngine::kSharedLockFolder + ";refusal=;");
  std::error_code ignored;
  std::filesystem::remove_all(pattern, ignored);
}

// A window's statement group outlives the thread's connection when the
// server went away meanwhile: the group ends with nothing to do instead of
// reaching the connection that is gone.
TEST(ThreadConnectionTest, AGroupWhoseConnectionWasReplacedEndsWithNothingToDo) {
  TestDatabase::shared();
  std::string fresh;
  std::thread desk([&] {
    auto group = std::make_unique<StatementGroup>(ThreadConnection::get());
    ThreadConnection::get().queryValue("SELECT 1 FROM RDB$DATABASE");
    ThreadConnection::markLost();
    Connection& again = ThreadConnection::get();
    group->finish();
    group.reset();
    fresh = again.queryValue("SELECT 2 FROM RDB$DATABASE").value_or("");
    ThreadConnection::close();
  });
  desk.join();
  EXPECT_EQ(fresh, "2");
}

TEST(ThreadConnectionTest, EachThreadKeepsItsOwnConnection) {
  TestDatabase::shared();  // Configures the process-wide settings.
  Connection* mine = &ThreadConnection::get();
  EXPECT_EQ(&ThreadConnection::get(), mine);
  Connection* theirs = nullptr;
  bool openAfterClose = true;
  std::thread worker([&] {
    theirs = &ThreadConnection::get();
    theirs->queryValue("SELECT 1");
    ThreadConnection::close();
    openAfterClose = ThreadConnection::isOpen();
  });
  worker.join();
  EXPECT_NE(theirs, mine);
  EXPECT_FALSE(openAfterClose);
  EXPECT_TRUE(ThreadConnection::isOpen());
  ThreadConnection::close();
  EXPECT_FALSE(ThreadConnection::isOpen());
}

}  // namespace
}  // namespace kantova::db

namespace kantova::db {
namespace {

// What an ended thread's connection looks like to the next thread: its
// attachment, the engine's isolation and lock time-out of a new transaction,
// and how many statements the next thread's reads made the engine prepare.
struct HandedConnection {
  std::string attachment;
  std::string isolation;
  std::string lockTimeout;
  bool inTransaction = true;
  bool logEmpty = false;
  std::size_t preparations = 0;
};

const char* const kPooledReads[] = {
    "SELECT COUNT(*) FROM POOL_ROWS WHERE N > ?",
    "SELECT MAX(N) FROM POOL_ROWS WHERE N < ?",
    "SELECT MIN(N) FROM POOL_ROWS WHERE N <> ?",
};

// Runs `work` on a thread of its own, which ends with it.
void onThreadOfItsOwn(const std::function<void()>& work) {
  std::thread thread(work);
  thread.join();
}

HandedConnection readOnNextThread() {
  HandedConnection seen;
  onThreadOfItsOwn([&] {
    Connection& connection = ThreadConnection::get();
    seen.logEmpty = connection.statementLog().size() == 0;
    seen.inTransaction = connection.inTransaction();
    const std::size_t before = Connection::preparationsInProcess();
    for (const char* sql : kPooledReads)
      connection.queryValue(sql, {SqlValue::integer(1)});
    seen.preparations = Connection::preparationsInProcess() - before;
    seen.attachment = connection.queryValue("SELECT CURRENT_CONNECTION FROM RDB$DATABASE").value_or("");
    connection.begin();
    QueryResult mode = connection.query(
        "SELECT MON$ISOLATION_MODE, MON$LOCK_TIMEOUT FROM MON$TRANSACTIONS "
        "WHERE MON$TRANSACTION_ID = CURRENT_TRANSACTION");
    connection.rollback();
    if (!mode.rows.empty()) {
      seen.isolation = mode.rows[0][0].value_or("");
      seen.lockTimeout = mode.rows[0][1].value_or("");
    }
  });
  return seen;
}

class ThreadConnectionPoolTest : public ::testing::Test {
protected:
  void SetUp() override {
    TestDatabase::shared();
    Connection setup = TestDatabase::shared().connect();
    if (!setup.queryValue("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'POOL_ROWS'"))
      setup.execute("CREATE TABLE POOL_ROWS (N INTEGER)");
    setup.execute("DELETE FROM POOL_ROWS");
    ThreadConnection::closeIdle();
  }
  void TearDown() override { ThreadConnection::closeIdle(); }
};

// A window thread that ends leaves its connection to the next one with its
// prepared statements, but with nothing else of what it did: the next
// thread's reads prepare nothing again, and whatever state the first left
// behind (an unfinished transaction, a statement group never ended,
// snapshot isolation with a lock time-out) is gone.
TEST_F(ThreadConnectionPoolTest, TheNextThreadTakesTheConnectionWithItsStatementsAndNothingElse) {
  const struct {
    const char* what;
    std::function<void(Connection&)> leave;
  } cases[] = {
      {"nothing left", [](Connection&) {}},
      {"an unfinished transaction with snapshot isolation and a lock time-out",
       [](Connection& connection) {
         connection.applyConnectionSetting("SET TRANSACTION ISOLATION LEVEL SNAPSHOT");
         connection.applyConnectionSetting("SET TRANSACTION LOCK TIMEOUT 7");
         connection.begin();
         connection.execute("INSERT INTO POOL_ROWS (N) VALUES (5)");
       }},
      {"a statement group left open after a write",
       [](Connection& connection) {
         connection.setTransactionOptions({Isolation::Snapshot, 3});
         connection.beginStatementGroup();
         connection.execute("INSERT INTO POOL_ROWS (N) VALUES (6)");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ThreadConnection::closeIdle();
    std::string firstAttachment;
    onThreadOfItsOwn([&] {
      Connection& connection = ThreadConnection::get();
      for (const char* sql : kPooledReads)
        connection.queryValue(sql, {SqlValue::integer(1)});
      firstAttachment = connection.queryValue("SELECT CURRENT_CONNECTION FROM RDB$DATABASE").value_or("");
      c.leave(connection);
    });
    EXPECT_EQ(ThreadConnection::idleCount(), 1u);
    HandedConnection next = readOnNextThread();
    EXPECT_EQ(next.attachment, firstAttachment);
    EXPECT_EQ(next.preparations, 0u);
    EXPECT_TRUE(next.logEmpty);
    EXPECT_FALSE(next.inTransaction);
    EXPECT_EQ(next.isolation, "2");  // read committed, record versions
    EXPECT_EQ(next.lockTimeout, "-1");  // waits for a lock without limit
    Connection reader = TestDatabase::shared().connect();
    EXPECT_EQ(reader.queryValue("SELECT COUNT(*) FROM POOL_ROWS"), "0");
  }
}

// A connection that a failure called lost goes to no other thread, and a
// connection to another database than the one now configured neither.
TEST_F(ThreadConnectionPoolTest, ALostConnectionOrOneToAnotherDatabaseIsNotHandedOn) {
  std::string lostAttachment;
  onThreadOfItsOwn([&] {
    Connection& connection = ThreadConnection::get();
    lostAttachment = connection.queryValue("SELECT CURRENT_CONNECTION FROM RDB$DATABASE").value_or("");
    ThreadConnection::markLost();
  });
  EXPECT_EQ(ThreadConnection::idleCount(), 0u);
  HandedConnection next = readOnNextThread();
  EXPECT_NE(next.attachment, lostAttachment);
  EXPECT_EQ(ThreadConnection::idleCount(), 1u);

  const ConnectionSettings before = ThreadConnection::settings();
  ConnectionSettings elsewhere = before;
  elsewhere.database = before.database + ".otra";
  ThreadConnection::configure(elsewhere);
  EXPECT_EQ(ThreadConnection::idleCount(), 0u);
  ThreadConnection::configure(before);
}

// However many threads end at once, the pool keeps a few idle connections
// and closes the rest.
TEST_F(ThreadConnectionPoolTest, ThePoolKeepsAFewIdleConnections) {
  constexpr std::size_t kThreads = ThreadConnection::kPoolCapacity + 3;
  std::vector<std::thread> threads;
  std::mutex mutex;
  std::condition_variable allIn;
  std::size_t connected = 0;
  for (std::size_t i = 0; i < kThreads; ++i) {
    threads.emplace_back([&] {
      ThreadConnection::get().queryValue("SELECT 1 FROM RDB$DATABASE");
      std::unique_lock lock(mutex);
      ++connected;
      allIn.notify_all();
      allIn.wait(lock, [&] { return connected == kThreads; });
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(ThreadConnection::idleCount(), ThreadConnection::kPoolCapacity);
  Connection reader = TestDatabase::shared().connect();
  EXPECT_EQ(reader.queryValue("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0 "
                              "AND MON$ATTACHMENT_ID <> CURRENT_CONNECTION"),
            std::to_string(ThreadConnection::kPoolCapacity + (ThreadConnection::isOpen() ? 1 : 0)));
}

}  // namespace
}  // namespace kantova::db
