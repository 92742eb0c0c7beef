/*
 * Drives the voucher state change through its window, as a person at the desk would, and checks
 * messages, tags and stored rows. A test adds vouchers with the fixture, may tag them or let
 * another desk write, starts Cbte_CambiarEstado through callWith and then plays the operator
 * through user_. Given an id, the procedure works on that voucher and closes after its report;
 * without one it takes the tags or an id typed in, and stays open until "Cancelar". Messages have
 * to be answered in the order they appear, and response() ends one call before the next starts.
 * The loops that change a voucher add a new one on each turn, so no case starts from another's
 * result.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/data/lib/MemoryTags.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/Driver.h"
#include "vouchers/operations/Cbte_CambiarEstado.h"
#include "vouchers/operations/tests/VoucherOperationFixture.h"

namespace kantova::vouchers::testing {
namespace {

using db::SqlValue;

// The set of tags the tests mark vouchers in and read back. It has to be the one
// Cbte_CambiarEstado works through, since a tagged run is given no id at all.
constexpr runtime::Long kKind = 300;
// The report of a tagged run in which something failed. A run on one given voucher ends with just
// the part before the "|", because there are no tags left to look at.
constexpr const char* kTaggedErrors = "Proceso realizado con errores.|Verifique los comprobantes que quedaron marcados.";

// Adds to the voucher fixture the steps these tests share: opening and confirming, collecting the
// messages, and reading or preparing the columns that stateOf() does not cover.
class StateChangeTest : public VoucherOperationTest {
 protected:
  // Tags are emptied before and after a test, inside the base's set-up and tear-down. A tag left
  // over would join the next run without an argument, and the case with nothing tagged would find
  // something to change.
  void SetUp() override {
    VoucherOperationTest::SetUp();
    data::NEWTAG_PTRM(kKind);
  }
  void TearDown() override {
    data::NEWTAG_PTRM(kKind);
    VoucherOperationTest::TearDown();
  }

  /// Opens the state change (on `argument` when given), types the new state
  /// 5 ("Entregado") and confirms.
  void openAndConfirm(const std::string& argument = {}) {
    // The argument is captured by copy because this helper returns while the procedure is still
    // waiting for its report to be answered. An empty one stands for no voucher given, so the run
    // goes to the tags.
    callWith(0, [argument] { Cbte_CambiarEstado(argument); });
    user_.waitWindow("Cambio de Estado de Comprobantes");
    user_.type("?LOC:ID_ESTADO_CBTE", "5");
    user_.press("?Cambiar");
    user_.answer("&Si");
  }

  /// The refusals shown until the final report, which is answered and returned.
  std::vector<std::string> messagesUntilReport(runtime::MessageRequest& report) {
    // Refusals are told from the report by their title alone: "Error" is collected and answered,
    // and the first other title ends the loop. Two vouchers refused thus give two texts in the
    // order shown. The report goes out through the parameter since the return value carries the
    // refusals.
    std::vector<std::string> refusals;
    for (;;) {
      runtime::MessageRequest m = user_.message();
      if (m.title != "Error") {
        report = m;
        user_.answer("&Aceptar");
        return refusals;
      }
      refusals.push_back(m.text);
      user_.answer("&Aceptar");
    }
  }

  // A null observation and a voucher that no longer exists both come back as an empty string, so a
  // test that must tell them apart also looks at stateOf().
  std::string observation(runtime::Long id) {
    const db::SqlCell cell = db::ThreadConnection::get().queryValue(
        "SELECT Observacion FROM CBTES WHERE Id_Trans = ?", {SqlValue::integer(id)});
    return cell ? *cell : std::string();
  }
  // The text is bound as a parameter, so a quote or a two-byte character is stored as it is. Call
  // it before the window reads the voucher: an observation written later makes the run refuse the
  // voucher as changed elsewhere.
  void setObservation(runtime::Long id, const std::string& text) {
    db::ThreadConnection::get().execute("UPDATE CBTES SET Observacion = ? WHERE Id_Trans = ?",
                                        {SqlValue::text(text), SqlValue::integer(id)});
  }
  // Gives the voucher a single cash line in state 1, the state a default voucher starts in, so
  // that a change rolled back leaves both at "1".
  void addCashLine(runtime::Long id) {
    db::ThreadConnection::get().execute(
        "INSERT INTO CAJAS_MOV (Id_Trans, Renglon, Importe, Id_Estado_Mov_Caja) VALUES (?, 1, 1000, 1)",
        {SqlValue::integer(id)});
  }
  // Reads one value, which is enough while the voucher has the single line addCashLine() gives it.
  std::string cashState(runtime::Long id) {
    const db::SqlCell cell = db::ThreadConnection::get().queryValue(
        "SELECT Id_Estado_Mov_Caja FROM CAJAS_MOV WHERE Id_Trans = ?", {SqlValue::integer(id)});
    return cell ? *cell : std::string();
  }
};

// One voucher with the two closing dates in force when it is changed. An empty date stands for no
// closing.
struct StateGuardCase {
  const char* name;
  VoucherRow voucher;
  const char* closedVat;
  const char* closedBooks;
  const char* refusal;  ///< Empty: the voucher is changed.
};

// The closing dates are tested on both sides of the limit: a period equal to the closing date
// passes, one a day earlier is refused. Type "RM" passes with a journal entry and both periods
// closed, yet is refused when voided, so its exemption does not reach the voided state.
TEST_F(StateChangeTest, TheGuardsDecideOneVoucherAtATime) {
  const StateGuardCase cases[] = {
      {"voided", {.state = 3}, "", "", "Error: No esta permitido cambiar estado los comprobantes anulados."},
      {"delivery note with an entry and closed periods",
       {.type = "RM", .vatPeriod = "2026-09-01", .period = "2026-09-01", .journalEntry = 8}, "2026-10-31",
       "2026-10-31", ""},
      {"voided delivery note", {.type = "RM", .state = 3}, "", "",
       "Error: No esta permitido cambiar estado los comprobantes anulados."},
      {"summary journal entry", {.journalEntry = 12}, "", "",
       "Error: No esta permitido cambiar estado por tener asiento resúmen generado."},
      {"VAT period on the closing date", {.vatPeriod = "2026-11-01"}, "2026-11-01", "", ""},
      {"VAT period one day before the closing date", {.vatPeriod = "2026-10-31"}, "2026-11-01", "",
       "Error: No esta permitido cambiar estado por estar generado el cierre del Iva."},
      {"accounting period on the closing date", {.period = "2026-11-01"}, "", "2026-11-01", ""},
      {"accounting period one day before the closing date", {.period = "2026-10-31"}, "", "2026-11-01",
       "Error: No esta permitido cambiar estado por estar generado el cierre del Contable."},
      {"both closing dates 0 with no periods", {.vatPeriod = "", .period = ""}, "", "", ""},
  };
  for (const StateGuardCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Both parameters are written on each turn, even when empty, because they outlast the case:
    // the VAT closing date would otherwise still be in force for the accounting cases.
    setDateParameter("Fecha_Cierre_Iva", c.closedVat);
    setDateParameter("Fecha_Cierre_Cont", c.closedBooks);
    const runtime::Long id = addVoucher(c.voucher);
    const std::string before = std::to_string(c.voucher.state);
    openAndConfirm(std::to_string(id));
    runtime::MessageRequest report;
    const std::vector<std::string> refusals = messagesUntilReport(report);
    // A refused voucher still completes the request. The window was given an argument, so it
    // closes by itself once the report is answered.
    EXPECT_EQ(response(), data::RequestCompleted);
    // Looks at the first character: an empty text means the change is expected to go through.
    if (*c.refusal) {
      EXPECT_EQ(refusals, std::vector<std::string>{c.refusal});
      EXPECT_EQ(report.text, "Proceso realizado con errores.");
      // The state is held twice, in the voucher and in its current account row, and both must stay
      // or move together.
      EXPECT_EQ(stateOf(id).state, before);
      EXPECT_EQ(stateOf(id).accountState, before);
    } else {
      EXPECT_TRUE(refusals.empty());
      EXPECT_EQ(report.text, "Cambio Satisfactorio");
      EXPECT_EQ(report.title, "Resultado de la Operación");
      EXPECT_EQ(stateOf(id).state, "5");
      EXPECT_EQ(stateOf(id).accountState, "5");
    }
  }
}

TEST_F(StateChangeTest, ATaggedRunChangesTheGoodOnesAndLeavesTheRestTagged) {
  // The voided voucher is tagged first, so the changes to the next two show that a refusal does
  // not stop the run.
  const runtime::Long voided = addVoucher({.state = 3});
  const runtime::Long first = addVoucher({});
  const runtime::Long second = addVoucher({.state = 4, .balance = "300"});
  // An id well past the last one added, so no row has it.
  const runtime::Long missing = second + 1000;
  setObservation(first, "Entrega de O'Brien");
  addItem(second);
  for (runtime::Long id : {voided, first, second, missing})
    data::SETTAG_PTRM(kKind, id);

  openAndConfirm();
  runtime::MessageRequest report;
  const std::vector<std::string> refusals = messagesUntilReport(report);
  // One refusal for four tags: the missing voucher is passed over without a message and shows just
  // by its tag, which stays.
  EXPECT_EQ(refusals, std::vector<std::string>{"Error: No esta permitido cambiar estado los comprobantes anulados."});
  EXPECT_EQ(report.text, kTaggedErrors);
  EXPECT_EQ(report.icon, runtime::MessageIcon::Exclamation);
  EXPECT_EQ(user_.value("?LOC:MSG"), "Proceso realizado con errores.");
  // Without an argument the window stays open for another run.
  EXPECT_FALSE(user_.closed());
  user_.press("&Cancelar");
  EXPECT_EQ(response(), data::RequestCompleted);

  EXPECT_EQ(stateOf(voided).state, "3");
  // The whole row is compared because a change of state must leave both balances at 1000.00.
  EXPECT_EQ(stateOf(first), (VoucherState{"5", "1000.00", "5", "1000.00"}));
  EXPECT_EQ(stateOf(second).state, "5");
  EXPECT_EQ(count("CBTES_ITEMS", second), 1);
  // A tag is taken off when its voucher is changed. The refused and the missing one keep theirs,
  // which is how the operator finds what remains to be done.
  EXPECT_EQ(data::GETTAG_PTRM(kKind, voided), 1);
  EXPECT_EQ(data::GETTAG_PTRM(kKind, missing), 1);
  EXPECT_EQ(data::GETTAG_PTRM(kKind, first), 0);
  EXPECT_EQ(data::GETTAG_PTRM(kKind, second), 0);
  // The quote reaches the row as typed, and the note starts on a new line.
  EXPECT_EQ(observation(first),
            "Entrega de O'Brien\r\nEstado Anterior: Pendiente Operador: Administrador Fecha: 14/12/2026 18:30:00");
}

// A missing voucher does not count as an error: with nothing else tagged the report is the
// successful one, although the tag stays.
TEST_F(StateChangeTest, OnlyAMissingVoucherTaggedStillReportsSuccess) {
  const runtime::Long missing = addVoucher({}) + 1000;
  data::SETTAG_PTRM(kKind, missing);
  openAndConfirm();
  runtime::MessageRequest report;
  EXPECT_TRUE(messagesUntilReport(report).empty());
  EXPECT_EQ(report.text, "Cambio Satisfactorio");
  user_.press("&Cancelar");
  response();
  EXPECT_EQ(data::GETTAG_PTRM(kKind, missing), 1);
}

TEST_F(StateChangeTest, AVoucherWhoseStatementFailsKeepsItsStateEverywhereAndStaysTagged) {
  const runtime::Long failing = addVoucher({});
  const runtime::Long good = addVoucher({});
  addCashLine(failing);
  addItem(failing);
  // Makes the engine refuse the update of this voucher's cash line, a step that comes after its
  // account has been written, so there is something to roll back.
  failOn("CAJAS_MOV", "UPDATE", failing);
  for (runtime::Long id : {failing, good})
    data::SETTAG_PTRM(kKind, id);

  openAndConfirm();
  // Read apart from messagesUntilReport() because its title and full text matter here: the
  // voucher's id, then the engine's reason after the "|".
  const runtime::MessageRequest failure = user_.message();
  EXPECT_EQ(failure.title, "Error");
  EXPECT_EQ(failure.text,
            "Error al cambiar el estado de la transacción " + std::to_string(failing) + ".|" + kEngineRefused);
  user_.answer("&Aceptar");
  runtime::MessageRequest report;
  messagesUntilReport(report);
  EXPECT_EQ(report.text, kTaggedErrors);
  user_.press("&Cancelar");
  response();

  // The client account was written before the cash line failed: it went back.
  EXPECT_EQ(stateOf(failing), (VoucherState{"1", "1000.00", "1", "1000.00"}));
  EXPECT_EQ(cashState(failing), "1");
  EXPECT_EQ(observation(failing), "");
  EXPECT_EQ(data::GETTAG_PTRM(kKind, failing), 1);
  // The voucher tagged next to the failing one is changed and loses its tag, so the rollback
  // reaches no further than the voucher that failed.
  EXPECT_EQ(stateOf(good).state, "5");
  EXPECT_EQ(data::GETTAG_PTRM(kKind, good), 0);
}

// The refusal is the first message after "?Cambiar"; no "&Si" is given, so a question shown first
// would fail the comparison of texts.
TEST_F(StateChangeTest, WhatCannotBeChangedIsRefusedBeforeTheQuestion) {
  struct Case {
    const char* name;
    bool loadVoucher;
    const char* state;
    bool pickerOpens;  ///< no row holds the state: its picker is closed
    const char* message;
    const char* description;  ///< beside the new state, after the refusal
  };
  const Case cases[] = {
      {"no new state", true, "0", false, "Debe indicar el nuevo estado del comprobante.", ""},
      {"a state no row holds", true, "99", true, "Debe indicar el nuevo estado del comprobante.", ""},
      {"no voucher and nothing tagged", false, "5", false, "Debe indicar el comprobante a cambiar.", "Entregado"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Added even for the case that loads no voucher, to have a row that must come out untouched.
    const runtime::Long id = addVoucher({});
    callWith(0, [] { Cbte_CambiarEstado(); });
    user_.waitWindow("Cambio de Estado de Comprobantes");
    if (c.loadVoucher)
      user_.type("?LOC:ID_TRANS", std::to_string(id));
    user_.type("?LOC:ID_ESTADO_CBTE", c.state);
    // State "99" opens the picker as soon as it is typed, while "0" does not. Leaving with "Salir"
    // keeps 99 in the entry, so the check made by "?Cambiar" is what stops it.
    if (c.pickerOpens) {
      user_.waitWindow("Estados de Comprobantes");
      user_.press("Salir");
      user_.waitWindow("Cambio de Estado de Comprobantes");
      EXPECT_EQ(user_.value("?LOC:ID_ESTADO_CBTE"), c.state);
    }
    user_.press("?Cambiar");
    const runtime::MessageRequest refusal = user_.message();
    EXPECT_EQ(refusal.text, c.message);
    EXPECT_EQ(refusal.title, "Error");
    user_.answer("&Aceptar");
    EXPECT_EQ(user_.value("?CBTEST:DESCRIPCION"), c.description);
    // A refusal leaves the window open, so it has to be cancelled before response() and the next
    // turn's call.
    user_.press("&Cancelar");
    response();
    EXPECT_EQ(stateOf(id).state, "1");
    EXPECT_EQ(stateOf(id).accountState, "1");
    EXPECT_EQ(observation(id), "");
  }
}

TEST_F(StateChangeTest, AVoucherThatCannotBeReadShowsNoStateOfTheOneBefore) {
  const runtime::Long voided = addVoucher({.state = 3});
  callWith(0, [] { Cbte_CambiarEstado(); });
  user_.waitWindow("Cambio de Estado de Comprobantes");
  // Typing the id is enough to read the voucher; its state's description appears without a button
  // being pressed.
  user_.type("?LOC:ID_TRANS", std::to_string(voided));
  EXPECT_EQ(user_.value("?CBTEST2:DESCRIPCION"), "Anulado");
  user_.type("?LOC:ID_TRANS", std::to_string(voided + 1000));
  EXPECT_EQ(user_.message().text, "Error al leer el cbte.");
  user_.answer("&Aceptar");
  EXPECT_EQ(user_.value("?CBTEST2:DESCRIPCION"), "");
  user_.press("&Cancelar");
  response();
}

// A voucher whose state and type rows are both missing: the state's message
// comes first, then the type's, whether typed or given at opening.
TEST_F(StateChangeTest, AVoucherMissingStateAndTypeShowsTheStateMessageFirst) {
  // Neither type "ZZ" nor state 9 has a row, so a single reading of the voucher fails twice.
  // Nothing is changed, which lets both turns use the same voucher.
  const runtime::Long id = addVoucher({.type = "ZZ", .state = 9});
  for (const bool argument : {false, true}) {
    SCOPED_TRACE(argument ? "argument" : "typed");
    const std::string given = argument ? std::to_string(id) : std::string();
    callWith(0, [given] { Cbte_CambiarEstado(given); });
    // With an argument the voucher is read while opening and the messages come first, so the
    // window is awaited after they are answered. When typed, the window must be there before the
    // id can be entered.
    if (!argument) {
      user_.waitWindow("Cambio de Estado de Comprobantes");
      user_.type("?LOC:ID_TRANS", std::to_string(id));
    }
    for (const char* text : {"Error al leer el estado.", "Error al leer el cbte. Tipo."}) {
      const runtime::MessageRequest shown = user_.message();
      EXPECT_EQ(shown.text, text);
      EXPECT_EQ(shown.title, "");
      user_.answer("&Aceptar");
    }
    user_.waitWindow("Cambio de Estado de Comprobantes");
    EXPECT_EQ(user_.value("?CBTEST2:DESCRIPCION"), "");
    user_.press("&Cancelar");
    response();
  }
}

// Another desk commits between the reading of the voucher on screen and
// "Cambiar". The voucher is taken and judged as it is stored, in the
// change's transaction: one changed or removed since it was read is refused
// in the words of a record changed elsewhere, nothing is written (the other
// desk's observation stays), and the run ends with errors, never "Cambio
// Satisfactorio". Work on the voucher's other rows does not stop it.
TEST_F(StateChangeTest, AVoucherAnotherDeskChangedKeepsWhatThatDeskWrote) {
  const struct {
    const char* name;
    const char* otherDesk;  ///< "#" stands for the voucher's id.
    bool changed;
    const char* state;  ///< The voucher's state afterwards; empty: no row.
    const char* observation;
  } cases[] = {
      {"voided with an observation",
       "UPDATE CBTES SET Id_Estado_Cbte = 3, Observacion = 'Anulada: cliente equivocado' WHERE Id_Trans = #", false,
       "3", "Anulada: cliente equivocado"},
      {"its observation written", "UPDATE CBTES SET Observacion = 'Entregar por la tarde' WHERE Id_Trans = #", false,
       "1", "Entregar por la tarde"},
      {"deleted there", "DELETE FROM CBTES WHERE Id_Trans = #", false, "", ""},
      {"its account line described anew", "UPDATE CLIENTES_CTACTE SET Descripcion = 'Otra' WHERE Id_Trans = #", true,
       "5", "\r\nEstado Anterior: Pendiente Operador: Administrador Fecha: 14/12/2026 18:30:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const runtime::Long id = addVoucher({});
    callWith(0, [id] { Cbte_CambiarEstado(std::to_string(id)); });
    user_.waitWindow("Cambio de Estado de Comprobantes");
    // The voucher was read at opening. The other desk's statement has to come after that and
    // before "?Cambiar", or there would be no difference to detect.
    user_.type("?LOC:ID_ESTADO_CBTE", "5");
    std::string statement = c.otherDesk;
    // Puts the id in place of the first "#". A statement without one would make replace() throw,
    // as find() then returns npos.
    statement.replace(statement.find('#'), 1, std::to_string(id));
    otherDesk(statement);
    user_.press("?Cambiar");
    user_.answer("&Si");
    if (!c.changed) {
      const runtime::MessageRequest refusal = user_.message();
      EXPECT_EQ(refusal.title, "Error");
      EXPECT_EQ(refusal.text, "Error al cambiar el estado de la transacción " + std::to_string(id) +
                                  ".|Registro modificado por otra estación");
      user_.answer("&Aceptar");
      // The voucher is read again to show it as it is: a removed one is told.
      if (*c.state == '\0') {
        user_.expectMessage("Error al leer el cbte.");
        user_.answer("&Aceptar");
      }
    }
    const runtime::MessageRequest report = user_.message();
    EXPECT_EQ(report.title, "Resultado de la Operación");
    EXPECT_EQ(report.text, c.changed ? "Cambio Satisfactorio" : "Proceso realizado con errores.");
    user_.answer("&Aceptar");
    user_.waitClosed();
    EXPECT_EQ(response(), data::RequestCompleted);
    EXPECT_EQ(stateOf(id).state, c.state);
    // Read from the account row, which the other desk's delete leaves in place: for the removed
    // voucher the state is empty and this is still "1".
    EXPECT_EQ(stateOf(id).accountState, c.changed ? "5" : "1");
    EXPECT_EQ(observation(id), c.observation);
  }
}

// Without an argument the window stays open after a run: the voucher just
// changed shows as it is stored now and may be changed again, its second
// note naming the state the first change gave it. What another desk commits
// after the first change still refuses the second.
TEST_F(StateChangeTest, AVoucherJustChangedMayBeChangedAgain) {
  // Both notes bear the same time because the tests expect a fixed clock; what tells them apart is
  // the state each one names.
  const std::string firstNote =
      "\r\nEstado Anterior: Pendiente Operador: Administrador Fecha: 14/12/2026 18:30:00";
  const std::string secondNote =
      "\r\nEstado Anterior: Entregado Operador: Administrador Fecha: 14/12/2026 18:30:00";
  const struct {
    const char* name;
    const char* otherDesk;  ///< Between the two runs; "#" stands for the voucher's id. Empty: nothing.
    VoucherState after;
    std::string observation;
  } cases[] = {
      {"pressed again", "", {"1", "1000.00", "1", "1000.00"}, firstNote + secondNote},
      {"voided there after the first change", "UPDATE CBTES SET Id_Estado_Cbte = 3 WHERE Id_Trans = #",
       {"3", "1000.00", "5", "1000.00"}, firstNote},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const runtime::Long id = addVoucher({});
    callWith(0, [] { Cbte_CambiarEstado(); });
    user_.waitWindow("Cambio de Estado de Comprobantes");
    user_.type("?LOC:ID_TRANS", std::to_string(id));
    user_.type("?LOC:ID_ESTADO_CBTE", "5");
    user_.press("?Cambiar");
    user_.answer("&Si");
    user_.expectMessage("Cambio Satisfactorio");
    user_.answer("&Aceptar");
    // The window has read the voucher again after its own change. The second run compares against
    // this reading, so the first change is not taken for another desk's.
    EXPECT_EQ(user_.value("?CBTEST2:DESCRIPCION"), "Entregado");
    EXPECT_EQ(user_.value("?CBT:ID_ESTADO_CBTE"), "5");

    if (*c.otherDesk) {
      std::string statement = c.otherDesk;
      statement.replace(statement.find('#'), 1, std::to_string(id));
      otherDesk(statement);
    }
    user_.type("?LOC:ID_ESTADO_CBTE", "1");
    user_.press("?Cambiar");
    user_.answer("&Si");
    // In these cases a statement from the other desk is exactly what makes the second run fail.
    const bool refused = *c.otherDesk != '\0';
    if (refused) {
      const runtime::MessageRequest refusal = user_.message();
      EXPECT_EQ(refusal.title, "Error");
      EXPECT_EQ(refusal.text, "Error al cambiar el estado de la transacción " + std::to_string(id) +
                                  ".|Registro modificado por otra estación");
      user_.answer("&Aceptar");
    }
    const runtime::MessageRequest report = user_.message();
    EXPECT_EQ(report.text, refused ? "Proceso realizado con errores." : "Cambio Satisfactorio");
    user_.answer("&Aceptar");
    EXPECT_EQ(user_.value("?CBTEST2:DESCRIPCION"), refused ? "Anulado" : "Pendiente");
    EXPECT_FALSE(user_.closed());
    user_.press("&Cancelar");
    EXPECT_EQ(response(), data::RequestCompleted);
    // In the refused case the two states differ: the voucher has the other desk's 3, while its
    // account keeps the 5 written by the first change.
    EXPECT_EQ(stateOf(id), c.after);
    EXPECT_EQ(observation(id), c.observation);
  }
}

// The note a change appends is kept whole; of an observation too long to
// keep with it, as much of its beginning as fits, in characters.
TEST_F(StateChangeTest, ALongObservationMakesRoomForTheNote) {
  const std::string note = "\r\nEstado Anterior: Pendiente Operador: Administrador Fecha: 14/12/2026 18:30:00";
  // The column takes 5000 characters and the note has 79, which leaves 4921. size() counts bytes,
  // which is the same here because the note is plain ASCII.
  const std::size_t room = 5000 - note.size();
  const struct {
    const char* name;
    std::size_t length;
    // A string and not a char, since "ñ" takes two bytes in UTF-8.
    const char* character;
  } cases[] = {
      {"empty", 0, "a"},
      {"short", 120, "a"},
      {"fits exactly with the note", room, "a"},
      {"one character too long", room + 1, "a"},
      {"4,990 characters", 4990, "a"},
      {"full", 5000, "a"},
      {"4,990 characters of two bytes", 4990, "ñ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const runtime::Long id = addVoucher({});
    std::string text;
    for (std::size_t n = 0; n < c.length; ++n)
      text += c.character;
    setObservation(id, text);
    openAndConfirm(std::to_string(id));
    EXPECT_EQ(user_.message().text, "Cambio Satisfactorio");
    user_.answer("&Aceptar");
    response();
    std::string kept;
    // Expects the beginning cut by characters: of 4,990 "ñ" the first 4921 stay, 9842 bytes, and
    // with the note the text is exactly 5000 characters. A cut counted in bytes would keep about
    // half of them.
    for (std::size_t n = 0; n < std::min(c.length, room); ++n)
      kept += c.character;
    EXPECT_EQ(stateOf(id).state, "5");
    EXPECT_EQ(observation(id), kept + note);
  }
}

}  // namespace
}  // namespace kantova::vouchers::testing
