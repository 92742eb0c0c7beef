/*
 * Runs saveClient against the test database and checks that a save is all or nothing. The tests
 * fill the shared record CLI, pass child lists that write seller rows or fail on demand, and then
 * compare the returned level, the transaction depth and the stored rows. The save works on the
 * thread's connection, while the checks read through a second one, outside_, which sees only what
 * was committed. Tests share one database, so rows, triggers and connections left by one would
 * reach the next.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "clients/form/ClientChildList.h"
#include "clients/form/ClientSave.h"
#include "clients/form/tests/ClientFormDatabase.h"
#include "dictionary/clients/ClientesRecord.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/ExtraFields.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/Transactions.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/TestDatabase.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::clients {
namespace {

// A list that writes one seller row of the client, or fails where told.
class SellerList : public ClientChildList {
 public:
  // Prepare makes SaveInit return 3 and Save makes Save return 4, so the level that saveClient
  // hands back tells which step stopped it.
  enum class Failure { None, Prepare, Save };
  SellerList(std::string seller, Failure failure) : seller_(std::move(seller)), failure_(failure) {}
  std::string_view savingWindow() const override { return "P75$INV55::SAVINGWINDOW"; }
  runtime::Byte SaveInit() override { return failure_ == Failure::Prepare ? 3 : 0; }
  runtime::Byte Save(runtime::Long client) override {
    // Returns before the insert, so a failing list adds no row of its own; a row found afterwards
    // comes from a list saved earlier.
    if (failure_ == Failure::Save) return 4;
    // The row goes through the thread's connection, not outside_, so that it belongs to the save's
    // transaction and a rollback removes it.
    db::ThreadConnection::get().execute("INSERT INTO CLIENTES_VEND (Id_Cliente, Id_Vendedor) VALUES (?, ?)",
                                        {db::SqlValue::integer(client), db::SqlValue::text(seller_)});
    return 0;
  }

 private:
  std::string seller_;
  Failure failure_;
};

class ClientSaveTest : public ::testing::Test {
 protected:
  // Runs once for the whole suite, which is why TearDown has to take away the rows of each test.
  static void SetUpTestSuite() { testing::prepareClientFormDatabase(); }
  void TearDown() override {
    // The thread's connection is closed first, so that nothing it still holds stands in the way of
    // the deletes made from outside_. Those find seller rows by an Id_Vendedor starting with T and
    // clients by their Razon_Social, so test data has to keep to both.
    db::ThreadConnection::close();
    outside_.execute("DELETE FROM CLIENTES_VEND WHERE Id_Vendedor LIKE 'T%'");
    outside_.execute("DELETE FROM CLIENTES WHERE Razon_Social = 'Cliente de Prueba'");
  }

  // Clearing CLI first drops what an earlier case left, the client number included; a test that
  // wants a given number sets it after this call.
  static void newClient() {
    CLI.clear();
    CLI.Razon_Social.set("Cliente de Prueba");
    CLI.Tipo_Persona.set("F");
    CLI.Activo = 1;
  }

  // A query without a value gives "?", which equals no expected count and so fails the comparison.
  std::string countOf(const char* sql) { return outside_.queryValue(sql).value_or("?"); }

  // A connection apart from the thread's own: rows that the save wrote but did not commit stay
  // invisible to it.
  db::Connection outside_ = db::TestDatabase::shared().connect();
};

TEST_F(ClientSaveTest, ANewClientAndEveryListRowTakeTheDrawnNumber) {
  newClient();
  SellerList first("T1", SellerList::Failure::None), second("T2", SellerList::Failure::None);
  // Read before the save, since the new row raises the maximum. If the highest number is 10, both
  // CLI and GLO must show 11.
  const auto highest = std::stol(countOf("SELECT MAX(Id_Cliente) FROM CLIENTES"));
  ASSERT_EQ(saveClient({.request = 1, .automaticNumber = 1, .lists = {&first, &second}}), 0);
  EXPECT_EQ(CLI.Id_Cliente.get(), highest + 1);
  EXPECT_EQ(data::GLO.ID_CLIENTE.get(), highest + 1);
  // The join counts a seller row only if it carries the number of the new client, so "2" proves
  // that both lists were given it.
  EXPECT_EQ(countOf("SELECT COUNT(*) FROM CLIENTES_VEND V JOIN CLIENTES C ON C.Id_Cliente = V.Id_Cliente "
                    "WHERE C.Razon_Social = 'Cliente de Prueba'"),
            "2");
  EXPECT_EQ(data::transactionDepth(), 0);
}

// Whatever part fails, nothing of the client stays and the thread holds no
// transaction.
TEST_F(ClientSaveTest, AFailureAnywhereLeavesNothingOfTheClient) {
  using F = SellerList::Failure;
  // Each case names the part that fails and the level expected: 1 for the client row, 3 for
  // preparing a list, 4 for saving one.
  const struct {
    const char* name;
    runtime::Long typedNumber;  // 3 exists: the client row cannot be written
    int failingList;            // -1: none
    F failure;
    runtime::Byte level;
  } cases[] = {
      {"the client row", 3, -1, F::None, 1},
      {"preparing the first list", 0, 0, F::Prepare, 3},
      {"preparing the last list", 0, 6, F::Prepare, 3},
      {"saving the first list", 0, 0, F::Save, 4},
      {"saving the fourth list", 0, 3, F::Save, 4},
      {"saving the last list", 0, 6, F::Save, 4},
  };
  for (const auto& c : cases) {
    // Owns the lists; the request holds bare pointers to them, so this vector has to outlive the
    // saveClient call.
    std::vector<std::unique_ptr<SellerList>> lists;
    ClientSaveRequest save{.request = 1, .automaticNumber = 0};
    // Seven lists write T0 to T6. With failingList 3, the lists T0 to T2 come before the failing
    // one, and the zero count below shows that their rows went too.
    for (int i = 0; i < 7; ++i) {
      lists.push_back(std::make_unique<SellerList>("T" + std::to_string(i), i == c.failingList ? c.failure : F::None));
      save.lists.push_back(lists.back().get());
    }
    newClient();
    // Set after newClient, whose clear would wipe it.
    CLI.Id_Cliente = c.typedNumber;
    EXPECT_EQ(saveClient(save), c.level) << c.name;
    EXPECT_EQ(data::transactionDepth(), 0) << c.name;
    EXPECT_EQ(countOf("SELECT COUNT(*) FROM CLIENTES WHERE Razon_Social = 'Cliente de Prueba'"), "0") << c.name;
    EXPECT_EQ(countOf("SELECT COUNT(*) FROM CLIENTES_VEND WHERE Id_Vendedor LIKE 'T%'"), "0") << c.name;
  }
}

// A list whose writing makes the server refuse the commit: a commit trigger
// of the test database raises an error for a transaction so marked.
class RefusedCommitList : public SellerList {
 public:
  // "T9" falls under the T prefix that TearDown deletes by.
  RefusedCommitList() : SellerList("T9", Failure::None) {}
  runtime::Byte Save(runtime::Long client) override {
    // The mark lives in the context of the current transaction, so it has to be set on the
    // thread's connection during the save. Other transactions, such as those of outside_, lack it
    // and commit as usual.
    db::ThreadConnection::get().queryValue(
        "SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'KANTOVA_FALLA', '1') FROM RDB$DATABASE");
    return SellerList::Save(client);
  }
};

TEST_F(ClientSaveTest, ARefusedCommitIsNoSave) {
  outside_.executeDefinition("CREATE OR ALTER EXCEPTION E_KANTOVA_FALLA 'Confirmación rechazada'");
  outside_.executeDefinition(
      "CREATE OR ALTER TRIGGER T_KANTOVA_FALLA ON TRANSACTION COMMIT AS BEGIN "
      "IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'KANTOVA_FALLA') = '1') THEN EXCEPTION E_KANTOVA_FALLA; END");
  // The engine reads the database's triggers as an attachment starts: one
  // this thread opened before, for an earlier test, would commit unchecked.
  db::ThreadConnection::close();
  newClient();
  // A recognisable earlier value: the global may take the new number only once the commit has
  // succeeded, so 77 must still be there afterwards.
  data::GLO.ID_CLIENTE = 77;
  RefusedCommitList list;
  EXPECT_NE(saveClient({.request = 1, .automaticNumber = 1, .lists = {&list}}), 0);
  EXPECT_EQ(data::GLO.ID_CLIENTE.get(), 77);
  EXPECT_EQ(data::transactionDepth(), 0);
  EXPECT_EQ(countOf("SELECT COUNT(*) FROM CLIENTES WHERE Razon_Social = 'Cliente de Prueba'"), "0");
  // The next test creates a trigger under the same name.
  outside_.executeDefinition("DROP TRIGGER T_KANTOVA_FALLA");
}

// A change of a stored client that fails in its extra fields or in the
// re-addressing of its vouchers leaves the stored client as it was.
TEST_F(ClientSaveTest, AChangeFailingAfterTheClientRowLeavesTheClientAsItWas) {
  // Client 3 belongs to the prepared data. It gets an extra field value and a voucher here because
  // row triggers fire only when there is a row to delete or update.
  outside_.execute("INSERT INTO XCAMPOS_VALORES (ENTIDAD, ID_ENTIDAD, ID_XCAMPO, VALOR) VALUES ('CLIENTE', 3, 1, 'x')");
  outside_.execute("INSERT INTO CBTES (Id_Trans, Id_Cliente, Email, Id_Estado_Cbte) VALUES (990001, 3, 'a@b.com', 1)");
  outside_.executeDefinition("CREATE OR ALTER EXCEPTION E_KANTOVA_FALLA 'Escritura rechazada'");
  const struct {
    const char* name;
    const char* trigger;
    const char* message;
  } cases[] = {
      {"extra fields",
       "CREATE OR ALTER TRIGGER T_KANTOVA_FALLA FOR XCAMPOS_VALORES BEFORE DELETE AS BEGIN "
       "EXCEPTION E_KANTOVA_FALLA; END",
       nullptr},
      {"vouchers' e-mail",
       "CREATE OR ALTER TRIGGER T_KANTOVA_FALLA FOR CBTES BEFORE UPDATE AS BEGIN EXCEPTION E_KANTOVA_FALLA; END",
       "Error al actualizar los mails de cbtes."},
  };
  for (const auto& c : cases) {
    outside_.executeDefinition(c.trigger);
    // The change runs on a thread of its own, as the form's, where the
    // failure is told.
    runtime::ScriptedUser user;
    // Starts at -1, so if client 3 cannot be fetched and no save runs, the check for a level above
    // 0 fails.
    std::atomic<int> level{-1};
    std::atomic<int> depth{-1};
    user.call([&level, &depth] {
      data::FileManager& clients = data::FileManager::of(CLIENTES);
      clients.useFile();
      CLI.Id_Cliente = 3;
      if (clients.tryFetch(CLI.PORID) == data::ErrorCode::NoError) {
        // Kept before the e-mail is changed, so that the save receives the old address while CLI
        // already holds the new one.
        const std::string opening = CLI.Email.get();
        data::XCAMPOS_CARGAR(2, "CLIENTE", 3, "");
        CLI.Nombre_Fantasia.set("Cambiado");
        CLI.Email.set("nuevo@example.com");
        level = saveClient({.request = 2, .openingEmail = opening});
      }
      depth = data::transactionDepth();
      // The connection belongs to this thread, and TearDown closes only that of the thread it runs
      // on.
      db::ThreadConnection::close();
    });
    // The order matters: the message is read while it is still up, the answer lets the save go on,
    // and waitReturn ends the thread's work before level and depth are checked.
    const std::string shown = user.message().text;
    if (c.message)
      EXPECT_EQ(shown, c.message) << c.name;
    else
      EXPECT_NE(shown.find("Escritura rechazada"), std::string::npos) << shown;
    user.answer("&Aceptar");
    user.waitReturn();
    EXPECT_GT(level, 0) << c.name;
    EXPECT_EQ(depth, 0) << c.name;
    // "Richi" is the stored name of client 3; "Cambiado" here would mean that the client row
    // outlived the failure. TRIM removes padding blanks.
    EXPECT_EQ(countOf("SELECT TRIM(Nombre_Fantasia) FROM CLIENTES WHERE Id_Cliente = 3"), "Richi") << c.name;
    EXPECT_EQ(countOf("SELECT TRIM(Email) FROM CBTES WHERE Id_Trans = 990001"), "a@b.com") << c.name;
    outside_.executeDefinition("DROP TRIGGER T_KANTOVA_FALLA");
  }
  // TearDown does not cover these two rows, as it looks only for the test sellers and the test
  // client.
  outside_.execute("DELETE FROM CBTES WHERE Id_Trans = 990001");
  outside_.execute("DELETE FROM XCAMPOS_VALORES WHERE ENTIDAD = 'CLIENTE' AND ID_ENTIDAD = 3");
}

// A collection address made only of blanks counts as missing, so the main one is taken.
TEST_F(ClientSaveTest, TheVouchersTakeTheCollectionAddressOrElseTheMainOne) {
  EXPECT_EQ(voucherEmail("main@example.com", "cobranzas@example.com"), "cobranzas@example.com");
  EXPECT_EQ(voucherEmail("main@example.com", "   "), "main@example.com");
}

}  // namespace
}  // namespace kantova::clients
