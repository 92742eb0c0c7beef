#include "platform/data/lib/Transactions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/lib/Globals.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/TransactionManager.h"
#include "platform/data/lib/XResp.h"
#include "platform/data/lib/tests/DataLibTestDatabase.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/HeadlessDriver.h"
#include "platform/runtime/window/Runtime.h"
#include "platform/runtime/window/Services.h"

namespace kantova::data {
namespace {

class TransactionsTest : public ::testing::Test {
protected:
  void SetUp() override {
    database_.recreate("TRANS_T", "ID INTEGER NOT NULL PRIMARY KEY, NOMBRE VARCHAR(20)");
    GLO.TRANSERRORCODE = 0;
    GLO.TRANSERROR = "";
  }
  void TearDown() override {
    rollbackThreadTransaction();
    db::ThreadConnection::close();
  }

  static runtime::Byte insert(int id) {
    return SQL.EXEC("INSERT INTO TRANS_T (ID, NOMBRE) VALUES (" + std::to_string(id) + ", 'n')");
  }
  std::string ids() {
    std::string list;
    for (db::SqlRow& row : database_.outside().query("SELECT ID FROM TRANS_T ORDER BY ID").rows)
      list += (list.empty() ? "" : ",") + row[0].value_or("null");
    return list;
  }

  testing::DataLibTestDatabase database_;
};

// An inner level rolled back undoes only its own work; the others commit with
// the outer level, and nothing is visible to others before that.
TEST_F(TransactionsTest, NestedLevelsUseSavepoints) {
  ASSERT_EQ(TRANS_ABRIR(), 0);
  ASSERT_EQ(insert(1), 0);
  ASSERT_EQ(TRANS_ABRIR(), 0);
  ASSERT_EQ(insert(2), 0);
  EXPECT_EQ(TRANS_CERRAR(1), 1);
  ASSERT_EQ(TRANS_ABRIR(), 0);
  ASSERT_EQ(insert(3), 0);
  EXPECT_EQ(TRANS_CERRAR(0), 0);
  EXPECT_EQ(transactionDepth(), 1);
  EXPECT_EQ(database_.committedCount("TRANS_T"), "0") << "an inner close committed the outer transaction";
  EXPECT_EQ(TRANS_CERRAR(0), 0);
  EXPECT_EQ(ids(), "1,3");
}

// A statement refused mid-way: the caller flags it and closes without an
// argument; nothing of the save is kept, not even what succeeded before.
TEST_F(TransactionsTest, FlaggedFailureRollsBackEverything) {
  ASSERT_EQ(TRANS_ABRIR(), 0);
  ASSERT_EQ(insert(1), 0);
  ASSERT_EQ(insert(2), 0);
  ASSERT_NE(insert(1), 0) << "a duplicate key must be refused";
  GLO.TRANSERRORCODE = 1;
  GLO.TRANSERROR = "Error al grabar: " + SQL.errorText();
  ASSERT_EQ(insert(3), 0);
  EXPECT_EQ(TRANS_CERRAR(), 1);
  EXPECT_EQ(ids(), "");
  // The flag stays for the caller's message until the next transaction opens.
  EXPECT_EQ(GLO.TRANSERRORCODE.get(), 1);
  EXPECT_NE(GLO.TRANSERROR.get().find("Error al grabar: "), std::string::npos);
  ASSERT_EQ(TRANS_ABRIR(), 0);
  EXPECT_EQ(GLO.TRANSERRORCODE.get(), 0);
  EXPECT_EQ(GLO.TRANSERROR.get(), "");
  ASSERT_EQ(insert(4), 0);
  EXPECT_EQ(TRANS_CERRAR(), 0);
  EXPECT_EQ(ids(), "4");
}

// A failure flagged inside an inner level fails the whole transaction even
// when the caller closes the outer level with 0.
TEST_F(TransactionsTest, FlagRaisedInInnerLevelFailsTheOuterOne) {
  ASSERT_EQ(TRANS_ABRIR(), 0);
  ASSERT_EQ(insert(1), 0);
  ASSERT_EQ(TRANS_ABRIR(), 0);
  GLO.TRANSERRORCODE = 1;
  EXPECT_EQ(TRANS_CERRAR(), 1);
  EXPECT_EQ(TRANS_CERRAR(0), 1);
  EXPECT_EQ(ids(), "");
}

TEST_F(TransactionsTest, ClosingWithoutOpenCommitsNothing) {
  EXPECT_EQ(TRANS_CERRAR(0), 1);
  EXPECT_EQ(transactionDepth(), 0);
}

// The record form's rollback after a failed child list undoes the whole save
// at any depth and leaves no level open.
TEST_F(TransactionsTest, TransactionManagerRollbackClosesEveryLevel) {
  ASSERT_EQ(TRANS_ABRIR(), 0);
  ASSERT_EQ(insert(1), 0);
  ASSERT_EQ(TRANS_ABRIR(), 0);
  ASSERT_EQ(insert(2), 0);
  STRAN::TransactionManager manager;
  manager.Rollback();
  EXPECT_EQ(transactionDepth(), 0);
  EXPECT_FALSE(db::ThreadConnection::get().inTransaction());
  EXPECT_EQ(ids(), "");
  EXPECT_EQ(insert(5), 0) << "the thread works on after the rollback";
  EXPECT_EQ(ids(), "5");
}

// On Firebird the frame's connection settings would start a new transaction;
// issued mid-transaction they must leave it running, become the options of
// the next one, and show in the statement log as given.
TEST_F(TransactionsTest, ConnectionSettingsDoNotBreakARunningTransaction) {
  GLO.MotorDB = "FIREBIRD";
  db::Connection& connection = db::ThreadConnection::get();
  connection.statementLog().clear();
  ASSERT_EQ(TRANS_ABRIR(), 0);
  ASSERT_EQ(insert(1), 0);
  EXPECT_EQ(XRESP("SET TRANSACTION ISOLATION LEVEL READ COMMITTED"), 0);
  EXPECT_EQ(XRESP("SET TRANSACTION LOCK TIMEOUT 15"), 0);
  EXPECT_TRUE(connection.inTransaction());
  ASSERT_EQ(insert(2), 0);
  EXPECT_EQ(TRANS_CERRAR(1), 1);
  EXPECT_EQ(ids(), "") << "a setting ended the running transaction";
  EXPECT_TRUE(connection.statementLog().containsCallerSql("SET TRANSACTION ISOLATION LEVEL READ COMMITTED"));
  EXPECT_TRUE(connection.statementLog().containsCallerSql("SET TRANSACTION LOCK TIMEOUT 15"));
  const db::TransactionOptions expected{db::Isolation::ReadCommitted, 15};
  EXPECT_EQ(connection.transactionOptions(), expected);
}

// A setting of those forms that cannot become an option is refused, not run:
// run on Firebird it would end the transaction in progress.
TEST_F(TransactionsTest, UnknownConnectionSettingIsRefusedNotRun) {
  ASSERT_EQ(TRANS_ABRIR(), 0);
  ASSERT_EQ(insert(1), 0);
  EXPECT_NE(XRESP("SET TRANSACTION ISOLATION LEVEL CUALQUIERA"), 0);
  EXPECT_NE(lastStatementError().find("CUALQUIERA"), std::string::npos);
  EXPECT_TRUE(db::ThreadConnection::get().inTransaction());
  EXPECT_EQ(TRANS_CERRAR(1), 1);
  EXPECT_EQ(ids(), "");
}

// Records the boxes shown, in order, with whether the thread's transaction
// was still open then; while a box waits for its answer other work of the
// thread may run, here a transaction of its own (which resets GLO:TRANSERROR).
class RecordingDriver : public runtime::HeadlessDriver {
 public:
  int messageBox(const runtime::MessageRequest& request) override {
    const bool open = db::ThreadConnection::get().inTransaction();
    shown.push_back(request.title + ": " + request.text + (open ? " (abierta)" : "") + " " +
                    std::to_string(static_cast<int>(request.icon)));
    if (transactionDepth() == 0) {
      TRANS_ABRIR();
      TRANS_CERRAR(0);
    }
    return request.defaultButton;
  }
  std::vector<std::string> shown;
};

// What a piece of work tells while its transaction holds rows is told once
// the transaction has ended, however it ends: committed, rolled back, or
// rolled back whole after a child list failed. The notices keep their words,
// titles, icons and order; a question is asked at once, and a notice told
// outside the transaction is not held. The transaction's outcome stays
// flagged for the caller after the notices were read.
TEST_F(TransactionsTest, NoticesToldWhileATransactionIsOpenAreToldOnceItHasEnded) {
  const auto driver = std::make_shared<RecordingDriver>();
  const std::shared_ptr<runtime::Driver> previous = runtime::Runtime::setDriver(driver);
  const int error = static_cast<int>(runtime::MessageIcon::Error);
  const int exclamation = static_cast<int>(runtime::MessageIcon::Exclamation);
  const int question = static_cast<int>(runtime::MessageIcon::Question);
  const struct {
    const char* name;
    std::function<void()> end;
    const char* kept;
    runtime::Byte flagged;
  } endings[] = {
      {"committed", [] { EXPECT_EQ(TRANS_CERRAR(0), 0); }, "1", 0},
      {"rolled back, flagged",
       [] {
         GLO.TRANSERRORCODE = 1;
         GLO.TRANSERROR = "Error al grabar";
         EXPECT_EQ(TRANS_CERRAR(), 1);
       },
       "", 1},
      {"rolled back whole", [] { rollbackThreadTransaction(); }, "", 0},
  };
  for (const auto& ending : endings) {
    SCOPED_TRACE(ending.name);
    database_.outside().execute("DELETE FROM TRANS_T");
    driver->shown.clear();
    {
      const NoticesAfterTransaction notices;
      runtime::message("Antes de la transacción", "Aviso");
      ASSERT_EQ(TRANS_ABRIR(), 0);
      ASSERT_EQ(insert(1), 0);
      ASSERT_EQ(TRANS_ABRIR(), 0);
      EXPECT_EQ(runtime::message("Producto ya facturado: CUOTA  Transacción:7", "Error", runtime::MessageIcon::Error),
                1);
      EXPECT_EQ(TRANS_CERRAR(0), 0) << "an inner level ends nothing";
      EXPECT_EQ(runtime::message("¿Sigue?", "Confirmar", runtime::MessageIcon::Question, "&Si|&No", 2), 2);
      runtime::message("No hay items para facturar del  contrato: 9", "Error", runtime::MessageIcon::Exclamation);
      EXPECT_EQ(driver->shown, (std::vector<std::string>{"Aviso: Antes de la transacción 0",
                                                         "Confirmar: ¿Sigue? (abierta) " + std::to_string(question)}));
      ending.end();
      EXPECT_EQ(GLO.TRANSERRORCODE.get(), ending.flagged);
      EXPECT_EQ(GLO.TRANSERROR.get(), ending.flagged ? "Error al grabar" : "");
    }
    EXPECT_EQ(driver->shown,
              (std::vector<std::string>{"Aviso: Antes de la transacción 0",
                                        "Confirmar: ¿Sigue? (abierta) " + std::to_string(question),
                                        "Error: Producto ya facturado: CUOTA  Transacción:7 " + std::to_string(error),
                                        "Error: No hay items para facturar del  contrato: 9 " +
                                            std::to_string(exclamation)}));
    EXPECT_EQ(ids(), ending.kept);
    EXPECT_FALSE(runtime::noticesHeld());
  }
  runtime::Runtime::setDriver(previous);
}

}  // namespace
}  // namespace kantova::data
