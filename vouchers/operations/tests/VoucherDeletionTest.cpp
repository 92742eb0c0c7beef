/*
 * Drives the voucher deletion window, Cbte_Borrar, the way a user would and checks the messages it
 * shows, the SQL it runs and the rows it leaves behind. A test writes its own voucher, starts the
 * window through callWith, presses and answers through user_, and calls response() once the window
 * has been left or has closed itself. Row counts taken through kVoucherTables link the cases: a
 * completed deletion brings the count to 0, while a refusal, a "No" or a failure must leave it
 * unchanged. VALORES_MOV and the transaction's text are checked apart from that count, because a
 * deletion updates them instead of removing them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/Driver.h"
#include "vouchers/operations/Cbte_Borrar.h"
#include "vouchers/operations/tests/VoucherOperationFixture.h"

namespace kantova::vouchers::testing {
namespace {

using db::SqlValue;

// Every table the deletion empties, with the column that names the voucher.
const std::vector<std::pair<std::string, std::string>> kVoucherTables = {
    {"CLIENTES_CTACTE", "Id_Trans"},    {"CBTES_CONCEPTOS", "Id_Trans"},    {"PROVEEDORES_CTACTE", "Id_Trans"},
    {"CBTES_RETEN", "Id_Trans"},        {"CBTES_CTAS_CONTABLES", "Id_Trans"}, {"CAJAS_MOV_CONCEPTOS", "Id_Trans"},
    {"CAJAS_MOV", "Id_Trans"},          {"CBTES_ITEMS_COMP", "Id_Trans"},   {"CBTES_ITEMS", "Id_Trans"},
    {"CBTES_VEND", "Id_Trans"},         {"CBTES_APLICA", "Id_Trans"},       {"CBTES_APLICA", "Id_Trans_D"},
    {"BANCOS_CTAS_MOV", "Id_Trans"},    {"CRM_CONTACTOS_CBTES", "Id_Trans"}, {"CBTES_IVA", "Id_Trans"},
    {"CBTES_CALIFICA_ISO", "Id_Trans"}, {"CBTES_CBARRAS", "Id_Trans"},      {"CBTES_ESTADOS_HIST", "Id_Trans"},
    {"CBTES_HIST", "Id_Trans"},         {"CBTES", "Id_Trans"},
};

// Adds to the shared fixture a voucher that can be deleted and the means to measure what a
// deletion did to it. The helpers work on the thread's database connection and identify everything
// by the voucher's id, so several vouchers can exist side by side in one test.
class VoucherDeletionTest : public VoucherOperationTest {
 protected:
  // A voided voucher with rows in the tables a deletion empties, the
  // applications where it settles and where it is settled among them.
  runtime::Long addDeletableVoucher() {
    // State 3 is the voided state, the one the first guard lets through; a voucher in state 1 is
    // refused as not voided.
    const runtime::Long id = addVoucher({.state = 3});
    db::Connection& c = db::ThreadConnection::get();
    const SqlValue idValue = SqlValue::integer(id);
    addItem(id);
    // The id goes first in one application and second in the other, so one row is found through
    // Id_Trans and the other through Id_Trans_D. A deletion that cleared only one of the two
    // columns would leave a row for rowsOf to count.
    addApplication(id, 1, "10");
    addApplication(2, id, "20");
    c.execute("INSERT INTO PROVEEDORES_CTACTE (Id_Trans, Nro_Cuota, Id_Proveedor, Importe, Saldo) VALUES (?, 1, 1, -5, -5)",
              {idValue});
    c.execute("INSERT INTO CAJAS_MOV (Id_Trans, Renglon, Importe) VALUES (?, 1, 1000)", {idValue});
    // Renglon_Nro_Caja 1 points at the cash movement inserted just above with Renglon 1. This row
    // is meant to outlive the deletion with that link set to NULL, which is why its table is
    // absent from kVoucherTables. Using the voucher's id as Id_Valor_Mov also gives each voucher
    // its own value row.
    c.execute("INSERT INTO VALORES_MOV (Id_Valor_Mov, Id_Trans, Renglon_Nro_Caja, Importe) VALUES (?, ?, 1, 1000)",
              {idValue, idValue});
    // The figures add up to a whole amount: 21% of 826.45 is 173.55, and the two make 1000.00.
    c.execute("INSERT INTO CBTES_IVA (Id_Trans, Porc_Iva, Imp_Gravado, Imp_Iva) VALUES (?, 21, 826.45, 173.55)",
              {idValue});
    c.execute("INSERT INTO CBTES_ESTADOS_HIST (Id_Trans, Item, Id_Estado_Cbte) VALUES (?, 1, 3)", {idValue});
    c.execute("INSERT INTO CBTES_HIST (Id_Trans, Item, Descripcion) VALUES (?, 1, 'Alta')", {idValue});
    c.execute("INSERT INTO CBTES_VEND (Id_Trans, Id_Vendedor, Porc_Comision) VALUES (?, 'V01', 5)", {idValue});
    return id;
  }

  // Sums the matches over all the table and column pairs. CBTES_APLICA is listed twice, once per
  // column, so an application counts whichever side names the voucher, and one naming it on both
  // sides would count twice.
  int rowsOf(runtime::Long id) {
    int rows = 0;
    for (const auto& [table, column] : kVoucherTables)
      rows += count(table, id, column);
    return rows;
  }

  // Reads the link as text so that a test can compare it with a plain string: "1" while the value
  // is tied to its cash line, "NULL" once the cell is empty. It reads a single value, which suits
  // the one VALORES_MOV row that addDeletableVoucher writes per voucher.
  std::string cashLink(runtime::Long id) {
    const db::SqlCell link = db::ThreadConnection::get().queryValue(
        "SELECT Renglon_Nro_Caja FROM VALORES_MOV WHERE Id_Trans = ?", {SqlValue::integer(id)});
    return link ? *link : "NULL";
  }

  /// Opens the deletion on `id` as its argument and confirms it.
  void deleteWithArgument(runtime::Long id) {
    // The id is captured by value, so the call does not depend on this function's local. callWith
    // returns while the window is still open, which is what lets the next lines wait for it and
    // press its buttons.
    callWith(0, [id] { Cbte_Borrar(std::to_string(id)); });
    user_.waitWindow("Borrado de Comprobantes");
    user_.press("?Borrar");
    // Stops at the confirmation. The message that follows, a success or a refusal, is left for the
    // test to inspect and answer, and until it is answered the window cannot be left.
    user_.answer("&Si");
  }
};

// One refusal: the voucher to store, the closing dates in force and the words expected.
struct GuardCase {
  const char* name;
  // Only the fields that matter to a case are named, the others keep VoucherRow's defaults.
  // Designated initializers must follow the order in which VoucherRow declares its fields.
  VoucherRow voucher;
  // An empty string means that no closing date is set.
  const char* closedVat;
  const char* closedBooks;
  const char* message;
  // Only the beginning of the text left in the window; the test appends the voucher's id, which is
  // not known until the voucher is stored.
  const char* result;
};

// Gives each case a fresh voucher and expects the refusal of one guard, on screen, in sound and in
// the window's message field, with the stored rows untouched.
TEST_F(VoucherDeletionTest, TheGuardsRefuseInTheirOrder) {
  // The second case breaks the state, journal, period and balance rules together and still expects
  // the state message, so the state must be judged first. The date cases fix the boundary: a
  // period equal to the closing date (2026-11-01 against 2026-11-01) is already closed, as is an
  // earlier one (2026-10-01 against 2026-10-31). An empty period is refused even with no closing
  // date set.
  const GuardCase cases[] = {
      {"pending", {.state = 1}, "", "", "Error: solo esta permitido borrar los comprobantes en estado anulado.",
       "Borrado denegado: estado de cbte. inválido. Transacción "},
      {"pending with every other guard failing too",
       {.state = 1, .balance = "10", .vatPeriod = "", .period = "", .journalEntry = 9}, "", "",
       "Error: solo esta permitido borrar los comprobantes en estado anulado.",
       "Borrado denegado: estado de cbte. inválido. Transacción "},
      {"journal entry", {.state = 3, .journalEntry = 77}, "", "", "Borrado denegado: asiento resumen generado.",
       "Borrado denegado: asiento resumen generado. Transacción "},
      {"VAT period on the closing date", {.state = 3, .vatPeriod = "2026-11-01"}, "2026-11-01", "",
       "Borrado denegado: iva cerrado.", "Borrado denegado: iva cerrado. Transacción "},
      {"VAT period before the closing date", {.state = 3, .vatPeriod = "2026-10-01"}, "2026-10-31", "",
       "Borrado denegado: iva cerrado.", "Borrado denegado: iva cerrado. Transacción "},
      {"empty VAT period, no closing date", {.state = 3, .vatPeriod = ""}, "", "", "Borrado denegado: iva cerrado.",
       "Borrado denegado: iva cerrado. Transacción "},
      {"accounting period closed", {.state = 3, .period = "2026-11-01"}, "2026-10-31", "2026-11-01",
       "Borrado denegado: período contable cerrado.", "Borrado denegado: período contable cerrado. Transacción "},
      {"empty accounting period", {.state = 3, .period = ""}, "", "", "Borrado denegado: período contable cerrado.",
       "Borrado denegado: período contable cerrado. Transacción "},
      {"balance differs from total", {.state = 3, .total = "1000", .balance = "400"}, "", "",
       "Borrado denegado: el saldo no coincide con el total del cbte.",
       "Borrado denegado: el saldo no coincide con el total del cbte. Transacción "},
  };
  for (const GuardCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Both dates are written for every case, the empty ones included, so that a closing date from
    // the previous case cannot decide this one.
    setDateParameter("Fecha_Cierre_Iva", c.closedVat);
    setDateParameter("Fecha_Cierre_Cont", c.closedBooks);
    const runtime::Long id = addVoucher(c.voucher);
    addItem(id);
    // Sounds accumulate over the cases, so the count before the deletion is needed to tell a new
    // sound from an old one. Asserting growth first also keeps back() from being called on an
    // empty list.
    const std::size_t soundsBefore = user_.sounds().size();
    deleteWithArgument(id);
    const runtime::MessageRequest refusal = user_.message();
    EXPECT_EQ(refusal.text, c.message);
    EXPECT_EQ(refusal.title, "Error");
    EXPECT_EQ(refusal.icon, runtime::MessageIcon::Exclamation);
    user_.answer("&Aceptar");
    ASSERT_GT(user_.sounds().size(), soundsBefore);
    EXPECT_EQ(user_.sounds().back(), "exclamation");
    EXPECT_EQ(user_.value("?LOC:MSG"), c.result + std::to_string(id));
    // Refused, the window stays open with its argument's voucher.
    EXPECT_FALSE(user_.closed());
    user_.press("&Salir");
    response();
    EXPECT_EQ(count("CBTES", id), 1);
    EXPECT_EQ(count("CBTES_ITEMS", id), 1);
    EXPECT_EQ(count("CLIENTES_CTACTE", id), 1);
    // "Prueba" is the text the transaction has before any deletion, so finding it here shows that
    // no mark was written.
    EXPECT_EQ(transactionText(id), "Prueba");
  }
}

// Checks the confirmation question in full, then that a "No" ends the matter: no message in the
// window and the same number of rows.
TEST_F(VoucherDeletionTest, AnsweringNoLeavesTheVoucher) {
  const runtime::Long id = addDeletableVoucher();
  const int rows = rowsOf(id);
  callWith(0, [id] { Cbte_Borrar(std::to_string(id)); });
  user_.waitWindow("Borrado de Comprobantes");
  user_.press("?Borrar");
  const runtime::MessageRequest question = user_.message();
  EXPECT_EQ(question.text, "Esta seguro que desea borrar de este comprobante?");
  EXPECT_EQ(question.title, "Confirmación de Operación");
  EXPECT_EQ(question.icon, runtime::MessageIcon::Question);
  EXPECT_EQ(question.buttons, (std::vector<std::string>{"&Si", "&No"}));
  // Buttons are numbered from 1, so 2 is "&No": accepting the default does not delete.
  EXPECT_EQ(question.defaultButton, 2);
  user_.answer("&No");
  EXPECT_EQ(user_.value("?LOC:MSG"), "");
  user_.press("&Salir");
  response();
  EXPECT_EQ(rowsOf(id), rows);
}

TEST_F(VoucherDeletionTest, ADeletionEmptiesEveryTableAndMarksTheTransaction) {
  const runtime::Long typed = addDeletableVoucher();
  const runtime::Long other = addDeletableVoucher();
  // Nine tables hold one row each (CBTES, CLIENTES_CTACTE, CBTES_ITEMS, PROVEEDORES_CTACTE,
  // CAJAS_MOV, CBTES_IVA, CBTES_ESTADOS_HIST, CBTES_HIST, CBTES_VEND) and CBTES_APLICA holds two,
  // which makes 11. Asserting it up front gives the later count of 0 its meaning; a row added to
  // addDeletableVoucher changes this number in the other tests too.
  ASSERT_EQ(rowsOf(typed), 11);

  // Typed into the window, which stays open for the next voucher.
  callWith(0, [] { Cbte_Borrar(); });
  user_.waitWindow("Borrado de Comprobantes");
  user_.type("?LOC:ID_TRANS", std::to_string(typed));
  user_.press("?Borrar");
  user_.answer("&Si");
  const runtime::MessageRequest done = user_.message();
  EXPECT_EQ(done.text, "Borrado Satisfactorio");
  EXPECT_EQ(done.title, "Resultado de la Operación");
  EXPECT_EQ(done.iconName, "~Aceptar.ico");
  user_.answer("&Aceptar");
  EXPECT_EQ(user_.value("?LOC:MSG"), "Transacción " + std::to_string(typed) + " borrada satisfactoriamente");
  EXPECT_FALSE(user_.closed());
  user_.press("&Salir");
  EXPECT_EQ(response(), data::RequestCompleted);

  // Children first, the voucher last, the transaction's mark at the end.
  std::vector<std::string> expected;
  // Twenty deletions, one for each pair in kVoucherTables, and two updates. The cash link is
  // cleared before Cajas_Mov is emptied, so no value is left pointing at a removed cash line. The
  // texts are compared literally, including letter case and the double space in the two Cajas_Mov
  // statements.
  for (const char* statement :
       {"DELETE Clientes_CtaCte WHERE Id_Trans = ", "DELETE Cbtes_Conceptos WHERE Id_Trans = ",
        "DELETE Proveedores_CtaCte WHERE Id_Trans = ", "DELETE Cbtes_Reten WHERE Id_Trans = ",
        "DELETE Cbtes_Ctas_Contables WHERE Id_Trans = ",
        "UPDATE Valores_Mov Set Renglon_Nro_Caja = NULL WHERE Id_Trans = ",
        "DELETE Cajas_Mov_Conceptos  WHERE Id_Trans = ", "DELETE Cajas_Mov  WHERE Id_Trans = ",
        "DELETE Cbtes_Items_comp WHERE Id_Trans = ", "DELETE Cbtes_Items WHERE Id_Trans = ",
        "DELETE Cbtes_Vend WHERE Id_Trans = ", "DELETE Cbtes_Aplica WHERE Id_Trans = ",
        "DELETE Cbtes_Aplica WHERE Id_Trans_D = ", "DELETE Bancos_Ctas_Mov WHERE Id_Trans = ",
        "DELETE CRM_Contactos_Cbtes WHERE Id_Trans = ", "DELETE Cbtes_Iva WHERE Id_Trans = ",
        "DELETE Cbtes_Califica_Iso WHERE Id_Trans = ", "DELETE Cbtes_CBarras WHERE Id_Trans = ",
        "DELETE Cbtes_Estados_Hist WHERE Id_Trans = ", "DELETE Cbtes_Hist WHERE Id_Trans = ",
        "DELETE Cbtes WHERE Id_Trans = ", "UPDATE Transacciones SET Descripcion = ? WHERE Id_Trans = "})
    expected.push_back(statement + std::to_string(typed));
  // Comparing whole vectors fixes the order and the number of statements, so an extra, missing or
  // moved one fails. Tables without rows for this voucher are expected to get their DELETE as
  // well.
  EXPECT_EQ(statementsFor(typed), expected);

  EXPECT_EQ(rowsOf(typed), 0);
  // The value itself survives; only its tie to the cash line is gone.
  EXPECT_EQ(count("VALORES_MOV", typed), 1);
  EXPECT_EQ(cashLink(typed), "NULL");
  EXPECT_EQ(transactionText(typed), "Borrado por Administrador 14/12/2026 18:30:00");
  // Another voucher's rows are left alone.
  EXPECT_EQ(rowsOf(other), 11);
  EXPECT_EQ(cashLink(other), "1");

  // Given as the argument, the window closes by itself after the deletion,
  // and answers completed even to a caller that was selecting.
  callWith(data::SelectRecord, [other] { Cbte_Borrar(std::to_string(other)); });
  user_.waitWindow("Borrado de Comprobantes");
  user_.press("?Borrar");
  user_.answer("&Si");
  user_.answer("&Aceptar");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(rowsOf(other), 0);
}

// Without an argument the window stays open after a deletion. The voucher
// just deleted is no longer one read: "Borrar" pressed again is refused as
// for a voucher not read, with nothing written, and the next voucher typed
// in is deleted as usual.
TEST_F(VoucherDeletionTest, AVoucherJustDeletedIsNotDeletedAgain) {
  const runtime::Long first = addDeletableVoucher();
  const runtime::Long next = addDeletableVoucher();
  callWith(0, [] { Cbte_Borrar(); });
  user_.waitWindow("Borrado de Comprobantes");
  user_.type("?LOC:ID_TRANS", std::to_string(first));
  user_.press("?Borrar");
  user_.answer("&Si");
  user_.expectMessage("Borrado Satisfactorio");
  user_.answer("&Aceptar");
  // Taken after the first deletion, so that the second press can be shown to add no statement for
  // this voucher.
  const std::size_t statements = statementsFor(first).size();

  user_.press("?Borrar");
  user_.answer("&Si");
  const runtime::MessageRequest refusal = user_.message();
  EXPECT_EQ(refusal.text, "Debe leer un comprobante antes de borrarlo.");
  EXPECT_EQ(refusal.title, "Error");
  user_.answer("&Aceptar");
  EXPECT_EQ(user_.value("?LOC:MSG"), "Borrado denegado: el cbte. no fue leído. Transacción " + std::to_string(first));
  // The refusal is the only message: no success or second error follows it.
  EXPECT_FALSE(user_.messageShowing());
  EXPECT_EQ(statementsFor(first).size(), statements);

  user_.type("?LOC:ID_TRANS", std::to_string(next));
  user_.press("?Borrar");
  user_.answer("&Si");
  user_.expectMessage("Borrado Satisfactorio");
  user_.answer("&Aceptar");
  user_.press("&Salir");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(rowsOf(first), 0);
  EXPECT_EQ(rowsOf(next), 0);
  EXPECT_EQ(transactionText(first), "Borrado por Administrador 14/12/2026 18:30:00");
}

// The stored mark comes to 50 characters: 12 for "Borrado por ", 18 for the name and 20 for the
// space, date and time. The 41-character name is therefore cut to "Maria de los Angel", while the
// date and time stay whole.
TEST_F(VoucherDeletionTest, ALongOperatorNameIsCutSoThatTheMarkFits) {
  data::Security.setUser(7, "Maria de los Angeles Fernandez Etcheverry");
  const runtime::Long id = addDeletableVoucher();
  deleteWithArgument(id);
  EXPECT_EQ(user_.message().text, "Borrado Satisfactorio");
  user_.answer("&Aceptar");
  response();
  EXPECT_EQ(rowsOf(id), 0);
  EXPECT_EQ(transactionText(id), "Borrado por Maria de los Angel 14/12/2026 18:30:00");
}

// One table refusing its deletion undoes the whole deletion, and the person
// is told instead of being shown a success.
TEST_F(VoucherDeletionTest, AFailureMidWayLeavesEverythingInPlace) {
  // Both tables come late in the order, CBTES_IVA as the 16th statement and CBTES as the 21st, so
  // much of the deletion has already run when the refusal arrives.
  for (const char* table : {"CBTES_IVA", "CBTES"}) {
    SCOPED_TRACE(table);
    const runtime::Long id = addDeletableVoucher();
    failOn(table, "DELETE", id);
    deleteWithArgument(id);
    const runtime::MessageRequest failure = user_.message();
    EXPECT_EQ(failure.title, "Error");
    EXPECT_EQ(failure.text, "Error al borrar el cbte. Transacción " + std::to_string(id) + ".|" + kEngineRefused)
        << "the engine's words go to the trace";
    user_.answer("&Aceptar");
    EXPECT_NE(user_.value("?LOC:MSG").find("Error"), std::string::npos);
    EXPECT_FALSE(user_.closed());
    user_.press("&Salir");
    response();
    // Looks through all the messages shown, not just the last, so a success reported before or
    // after the error would be caught.
    for (const runtime::MessageRequest& shown : user_.messages())
      EXPECT_NE(shown.text, "Borrado Satisfactorio");
    EXPECT_EQ(rowsOf(id), 11);
    // The link was set to NULL by the 6th statement, ahead of either failure, so reading "1" again
    // proves that updates are rolled back along with the deletions.
    EXPECT_EQ(cashLink(id), "1");
    EXPECT_EQ(transactionText(id), "Prueba");
  }
}

// A voucher read by an earlier window stays in the thread's buffer. An
// argument that names no voucher (one missing, or a number beyond a
// transaction id, which must not be read as its low-order bits) shows none
// of its figures, and "Borrar" refuses: nothing is deleted and nothing is
// reported as done.
TEST_F(VoucherDeletionTest, AnArgumentThatReadsNoVoucherLeavesNothingToDelete) {
  const runtime::Long voided = addDeletableVoucher();
  const struct {
    const char* name;
    std::string argument;
  } cases[] = {
      {"beyond a transaction id", std::to_string((1LL << 32) + voided)},
      {"missing", "999997"},
  };
  const int rows = rowsOf(voided);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    callWith(0, [] { Cbte_Borrar(); });
    user_.waitWindow("Borrado de Comprobantes");
    user_.type("?LOC:ID_TRANS", std::to_string(voided));
    // Makes sure the first window really read the voucher. Without these figures in the buffer,
    // the zeros expected from the second window would prove nothing.
    ASSERT_EQ(user_.value("?CBT:IMP_TOTAL"), "1,000.00");
    user_.press("&Salir");
    response();

    const std::string argument = c.argument;
    callWith(0, [argument] { Cbte_Borrar(argument); });
    user_.expectMessage("Error al leer el cbte.");
    user_.answer("&Aceptar");
    user_.waitWindow("Borrado de Comprobantes");
    // Zero and empty fields show that the failed read cleared the buffer, where leftovers would
    // still show 1,000.00.
    EXPECT_EQ(user_.value("?CBT:IMP_TOTAL"), "0.00");
    EXPECT_EQ(user_.value("?LOC:DESCRIP"), "");
    EXPECT_EQ(field("CBT:ID_TRANS"), "0");
    user_.press("?Borrar");
    user_.answer("&Si");
    const runtime::MessageRequest refusal = user_.message();
    EXPECT_EQ(refusal.title, "Error");
    EXPECT_NE(refusal.text, "Borrado Satisfactorio");
    user_.answer("&Aceptar");
    EXPECT_EQ(user_.value("?LOC:MSG").find("borrada satisfactoriamente"), std::string::npos);
    user_.press("&Salir");
    response();
    EXPECT_EQ(rowsOf(voided), rows);
    EXPECT_EQ(transactionText(voided), "Prueba");
  }
}

// Another desk commits between the reading of the voucher and "Borrar". The
// voucher is taken and judged as it is stored, in the deletion's
// transaction: one changed or removed since it was read is refused in the
// words of a record changed elsewhere and nothing is deleted; the window
// shows it again as it is now. Work on its other rows does not stop it.
TEST_F(VoucherDeletionTest, AVoucherAnotherDeskChangedIsNotDeleted) {
  // The first three cases alter or remove the CBTES row itself and must stop the deletion; the
  // last touches only a CLIENTES_CTACTE row and must not.
  const struct {
    const char* name;
    const char* otherDesk;  ///< "#" stands for the voucher's id.
    bool deleted;
    const char* shownState;  ///< The state read again after the refusal; empty: none read.
  } cases[] = {
      {"set back to pending", "UPDATE CBTES SET Id_Estado_Cbte = 1 WHERE Id_Trans = #", false, "1"},
      {"its balance moved", "UPDATE CBTES SET Saldo = 400 WHERE Id_Trans = #", false, "3"},
      {"deleted there", "DELETE FROM CBTES WHERE Id_Trans = #", false, ""},
      {"its account line described anew", "UPDATE CLIENTES_CTACTE SET Descripcion = 'Otra' WHERE Id_Trans = #", true,
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const runtime::Long id = addDeletableVoucher();
    callWith(0, [] { Cbte_Borrar(); });
    user_.waitWindow("Borrado de Comprobantes");
    user_.type("?LOC:ID_TRANS", std::to_string(id));
    std::string statement = c.otherDesk;
    // Replaces the first "#" only, so a statement needs exactly one. With none, find returns npos
    // and replace throws.
    statement.replace(statement.find('#'), 1, std::to_string(id));
    // Runs after the typed id has been read by the window and before "Borrar", which is the gap
    // under test.
    otherDesk(statement);
    // Counted after the other desk's statement, since "deleted there" has already taken the CBTES
    // row away. The refusal has to preserve this count, not the original 11.
    const int rows = rowsOf(id);
    user_.press("?Borrar");
    user_.answer("&Si");
    if (c.deleted) {
      EXPECT_EQ(user_.message().text, "Borrado Satisfactorio");
      user_.answer("&Aceptar");
      user_.press("&Salir");
      EXPECT_EQ(response(), data::RequestCompleted);
      EXPECT_EQ(rowsOf(id), 0);
      // Leaving here also keeps the null shownState of the successful case from being dereferenced
      // below.
      continue;
    }
    const runtime::MessageRequest refusal = user_.message();
    EXPECT_EQ(refusal.title, "Error");
    EXPECT_EQ(refusal.text,
              "Error al borrar el cbte. Transacción " + std::to_string(id) + ".|Registro modificado por otra estación");
    user_.answer("&Aceptar");
    // An empty shownState means the voucher is gone, so the window's attempt to read it again
    // raises a second message, which must be answered before going on.
    if (*c.shownState == '\0') {
      user_.expectMessage("Error al leer el cbte.");
      user_.answer("&Aceptar");
    }
    // A voucher that still exists shows its stored state, "1" or "3"; one that is gone leaves the
    // cleared value "0".
    EXPECT_EQ(field("CBT:ID_ESTADO_CBTE"), *c.shownState ? c.shownState : "0");
    EXPECT_EQ(user_.value("?LOC:MSG"), "Error al borrar el cbte. Transacción " + std::to_string(id));
    EXPECT_FALSE(user_.closed());
    user_.press("&Salir");
    response();
    for (const runtime::MessageRequest& shown : user_.messages())
      EXPECT_NE(shown.text, "Borrado Satisfactorio");
    EXPECT_EQ(rowsOf(id), rows);
    EXPECT_EQ(cashLink(id), "1");
    EXPECT_EQ(transactionText(id), "Prueba");
  }
}

}  // namespace
}  // namespace kantova::vouchers::testing
