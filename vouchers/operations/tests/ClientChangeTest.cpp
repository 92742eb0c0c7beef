/*
 * Drives the window that moves a voucher to another client through the fixture's scripted user,
 * then checks both what the window shows and what the database holds. A test stores a voucher,
 * opens the window, types and answers through user_, and compares the stored clients, gathered as
 * one list so that a partial move shows up at once. SetUp has to supply clients 3 and 4 first,
 * since vouchers are moved from one to the other. An opened window must be ended, with close or
 * with a successful F10, before another is opened.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/Driver.h"
#include "platform/runtime/window/WindowSnapshot.h"
#include "vouchers/operations/Cbte_CambiarCli.h"
#include "vouchers/operations/tests/VoucherOperationFixture.h"

namespace kantova::vouchers::testing {
namespace {

using db::SqlValue;

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. "Gómez" takes
// six bytes, but the second byte of "ó" (0xB3) masks to 0x80 and is skipped, which leaves 5.
std::size_t characters(std::string_view text) {
  std::size_t count = 0;
  for (unsigned char c : text)
    count += (c & 0xC0) != 0x80;
  return count;
}

class ClientChangeTest : public VoucherOperationTest {
 protected:
  /// A voucher of client 3 with an item and its account row.
  runtime::Long addClientVoucher() {
    const runtime::Long id = addVoucher({});
    addItem(id);
    db::ThreadConnection::get().execute("UPDATE CBTES_ITEMS SET Id_Cliente = 3 WHERE Id_Trans = ?",
                                        {SqlValue::integer(id)});
    return id;
  }

  // Table and column are joined into the statement because names cannot be bound, so pass
  // literals; the column may be an expression such as TRIM(Destinatario). A cell without a value
  // comes back as an empty string, the same as a stored empty text.
  std::string value(const char* table, const char* column, runtime::Long id) {
    const db::SqlCell cell = db::ThreadConnection::get().queryValue(
        std::string("SELECT ") + column + " FROM " + table + " WHERE Id_Trans = ?", {SqlValue::integer(id)});
    return cell ? *cell : std::string();
  }

  /// Client, description, account client and item client of the voucher.
  std::vector<std::string> clientsOf(runtime::Long id) {
    return {value("CBTES", "Id_Cliente", id), value("CBTES", "TRIM(Destinatario)", id),
            value("CLIENTES_CTACTE", "Id_Cliente", id), value("CBTES_ITEMS", "Id_Cliente", id)};
  }

  /// Client 4, "Gómez Laura", as the demo names it.
  void SetUp() override {
    VoucherOperationTest::SetUp();
    db::Connection& connection = db::ThreadConnection::get();
    // A client already stored keeps its row and its name; the insert runs when the count is 0.
    for (auto [id, name] : {std::pair{3, "Gómez Ricardo"}, {4, "Gómez Laura"}})
      if (*connection.queryValue("SELECT COUNT(*) FROM CLIENTES WHERE Id_Cliente = ?", {SqlValue::integer(id)}) == "0")
        connection.execute("INSERT INTO CLIENTES (Id_Cliente, Razon_Social) VALUES (?, ?)",
                           {SqlValue::integer(id), SqlValue::text(name)});
  }

  void open(runtime::Long id) {
    callWith(0, [] { Cbte_CambiarCli(); });
    user_.waitWindow("Cambiar el Cliente de un Comprobante");
    if (id != 0)
      user_.type("?LOC:ID_TRANS", std::to_string(id));
  }

  void close() {
    user_.press("&Cancelar");
    user_.waitReturn();
  }
};

TEST_F(ClientChangeTest, TheWindowCarriesItsWarningAndItsKeys) {
  EXPECT_EQ(characters(clientChangeWarning()), 397u);
  open(0);
  const runtime::WindowSnapshot shown = user_.current();
  const runtime::ControlSnapshot* warning = shown.find("?LOC:MENSAJE");
  ASSERT_NE(warning, nullptr);
  // The control may hold less than the whole warning, so the comparison covers as many bytes as it
  // shows.
  EXPECT_EQ(warning->contents, std::string(clientChangeWarning()).substr(0, warning->contents.size()));
  EXPECT_EQ(warning->font.name, "Courier New");
  EXPECT_NE(shown.find("?CambiarSalir"), nullptr);
  EXPECT_EQ(shown.find("?CambiarSalir")->text, "[F10] - Cambiar y Salir");
  EXPECT_EQ(shown.find("?Cambiar")->text, "[F8] - Cambiar");
  close();
}

TEST_F(ClientChangeTest, TheVoucherItsAccountAndItsItemsMoveInOneTransaction) {
  const runtime::Long id = addClientVoucher();
  open(id);
  EXPECT_EQ(user_.value("?LOC:NRO"), "3") << "the voucher's own client is proposed";
  user_.type("?LOC:NRO", "4");
  EXPECT_EQ(user_.value("?CBT:DESTINATARIO"), "Gómez Laura");
  // What is typed after choosing is what is written.
  user_.type("?CBT:DESTINATARIO", "Corregido a mano");
  user_.key("F8");
  runtime::MessageRequest question = user_.message();
  EXPECT_EQ(question.text, "¿Esta seguro que desea cambiar el Cliente de este comprobante?");
  EXPECT_EQ(question.title, "Confirmación de Operación");
  user_.answer("&Si");
  user_.expectMessage("Modificación Satisfactoria");
  user_.answer("OK");
  EXPECT_EQ(clientsOf(id), (std::vector<std::string>{"4", "Corregido a mano", "4", "4"}));
  // The message is compared up to 50 bytes. The fixed words take 43 of them ("ó" counts as two),
  // so an id of up to 7 digits leaves the text whole and a longer one cuts its end.
  EXPECT_EQ(user_.value("?LOC:MSG"),
            std::string("Transacción " + std::to_string(id) + " modificada satisfactoriamente").substr(0, 50));
  // F8 leaves the window open; "[F10] - Cambiar y Salir" closes it.
  user_.press("[F10] - Cambiar y Salir");
  // F10 asks the same question and gives the same success message as F8, but then the window ends
  // by itself, so close is not called.
  user_.answer("&Si");
  user_.answer("OK");
  user_.waitReturn();
}

TEST_F(ClientChangeTest, AFailedAccountStatementUndoesTheVoucherAndIsShown) {
  const runtime::Long id = addClientVoucher();
  const std::vector<std::string> before = clientsOf(id);
  // Just the account row's update is made to fail; a voucher or item left on client 4 would mean
  // that the statements do not share one transaction.
  failOn("CLIENTES_CTACTE", "UPDATE", id);
  open(id);
  user_.type("?LOC:NRO", "4");
  user_.press("[F8] - Cambiar");
  user_.answer("&Si");
  runtime::MessageRequest failure = user_.message();
  EXPECT_EQ(failure.title, "Error");
  EXPECT_EQ(failure.text, "Error al actualizar el comprobante. Transacción: " + std::to_string(id) + "|" +
                              kEngineRefused)
      << "the engine's words go to the trace";
  user_.answer("OK");
  EXPECT_EQ(clientsOf(id), before);
  EXPECT_EQ(user_.value("?CBT:ID_CLIENTE"), "3") << "the window shows the voucher as it is stored";
  close();
}

// A voucher must not move to a client that does not exist, nor be written
// when it was not read.
TEST_F(ClientChangeTest, ClientsThatDoNotExistAndUnreadVouchersAreRefused) {
  const runtime::Long id = addClientVoucher();
  const std::vector<std::string> before = clientsOf(id);
  struct Case {
    const char* what;
    runtime::Long load;
    const char* client;  // Typed as the new client; null: none typed.
    const char* refusal;
  };
  const Case cases[] = {
      {"client 0", id, "0", "El cliente 0 no existe."},
      {"a client the picker was cancelled on", id, "999999", "El cliente 999999 no existe."},
      {"no voucher read", 0, nullptr, "Debe leer un comprobante antes de cambiar su cliente."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open(c.load);
    if (c.client)
      user_.type("?LOC:NRO", c.client);
    user_.key("F10");
    // The unread voucher is refused before the confirmation, a missing client after it, so the
    // question is there to answer only when a voucher was loaded.
    if (c.load != 0)
      user_.answer("&Si");
    runtime::MessageRequest refusal = user_.message();
    EXPECT_EQ(refusal.title, "Error");
    EXPECT_EQ(refusal.text, c.refusal);
    user_.answer("OK");
    // A refusal keeps the window open even after F10, so each case closes it before the next one
    // opens.
    close();
    EXPECT_EQ(clientsOf(id), before);
  }
}

}  // namespace
}  // namespace kantova::vouchers::testing
