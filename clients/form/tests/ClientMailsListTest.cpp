/*
 * Checks that a client's mail addresses are loaded, changed in memory and written under the right
 * client with distinct item numbers. The list is saved either through saveClient or through
 * saveIn, which supplies the transaction itself. The results are read through outside_, a separate
 * connection, so the checks see what was committed.
 */
#include <gtest/gtest.h>

#include <string>

#include "clients/form/ClientMailsList.h"
#include "clients/form/ClientSave.h"
#include "clients/form/tests/ClientFormDatabase.h"
#include "dictionary/clients/ClientesRecord.h"
#include "platform/db/Connection.h"
#include "platform/db/TestDatabase.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::clients {
namespace {

class ClientMailsListTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::prepareClientFormDatabase(); }
  void SetUp() override {
    // An orphan address: a row of client 0 that no client owns.
    outside_.execute("INSERT INTO CLIENTES_MAILS (Id_Cliente, Item, Email) VALUES (0, 1, 'huerfano@example.com')");
  }
  // The thread's connection is closed first, so that no transaction left open by a failed test
  // stands in the way of the deletes. Test addresses are recognised by their domain, so the stored
  // addresses of client 3 remain.
  void TearDown() override {
    db::ThreadConnection::close();
    outside_.execute("DELETE FROM CLIENTES_MAILS WHERE Id_Cliente = 0 OR Email LIKE '%@prueba.example.com'");
    outside_.execute("DELETE FROM CLIENTES WHERE Razon_Social = 'Cliente con Mails'");
  }
  std::string value(const std::string& sql) { return outside_.queryValue(sql).value_or("NULL"); }
  // The rows are written inside the save's transaction, as the client's
  // save writes them.
  runtime::Byte saveIn(ClientMailsList& mails, long client) {
    // Save must write on this same thread connection for the commit or rollback to cover its rows;
    // 0 means success.
    db::Connection& connection = db::ThreadConnection::get();
    connection.begin();
    const runtime::Byte level = mails.Save(client);
    if (level == 0)
      connection.commit();
    else
      connection.rollback();
    return level;
  }
  db::Connection outside_ = db::TestDatabase::shared().connect();
};

// Loading client 0 must not pick up the orphan row, or it would be saved as the new client's
// address. Afterwards the orphan is still the single row of client 0.
TEST_F(ClientMailsListTest, ANewClientStartsEmptyAndKeepsNoOrphanRows) {
  ClientMailsList mails;
  ASSERT_TRUE(mails.load(0));
  EXPECT_TRUE(mails.shown().empty());
  mails.add("uno@prueba.example.com");
  CLI.clear();
  CLI.Razon_Social.set("Cliente con Mails");
  CLI.Tipo_Persona.set("F");
  ASSERT_EQ(saveClient({.request = 1, .automaticNumber = 1, .lists = {&mails}}), 0);
  const std::string client = std::to_string(CLI.Id_Cliente.get());
  EXPECT_EQ(value("SELECT LIST(Email) FROM CLIENTES_MAILS WHERE Id_Cliente = " + client), "uno@prueba.example.com");
  EXPECT_EQ(value("SELECT COUNT(*) FROM CLIENTES_MAILS WHERE Id_Cliente = 0"), "1");
}

TEST_F(ClientMailsListTest, AddressesAddedInOneSessionGetTheNextNumbersInTurn) {
  ClientMailsList mails;
  ASSERT_TRUE(mails.load(3));
  const std::size_t stored = mails.shown().size();
  mails.add("dos@prueba.example.com");
  mails.add("tres@prueba.example.com");
  EXPECT_TRUE(mails.changed());
  ASSERT_EQ(saveIn(mails, 3), 0);
  db::ThreadConnection::close();
  // Counting distinct items exposes a repeated number: if both new addresses took the same one,
  // the count would be stored + 1.
  EXPECT_EQ(value("SELECT COUNT(DISTINCT Item) FROM CLIENTES_MAILS WHERE Id_Cliente = 3"),
            std::to_string(stored + 2));
  ASSERT_TRUE(mails.load(3));
  mails.remove(mails.shown().size() - 1);
  ASSERT_EQ(saveIn(mails, 3), 0);
  db::ThreadConnection::close();
  EXPECT_EQ(value("SELECT COUNT(*) FROM CLIENTES_MAILS WHERE Id_Cliente = 3 AND Email LIKE '%@prueba.example.com'"),
            "1");
}

}  // namespace
}  // namespace kantova::clients
