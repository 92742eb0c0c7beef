/*
 * Drives two dialogs through a simulated user, the one that changes a contract's period and the
 * one that picks a means of payment, and checks both what the user sees and what is left behind. A
 * dialog test starts the call through callWith, acts through user_ and takes response() once the
 * dialog has ended. Results are then read from the CONTRATOS table or from the GLO globals, not
 * from the screen. Table rows and globals outlive a single dialog, so the fixtures put their rows
 * back and tests that depend on a global set it themselves.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "contracts/client/CambiarPeriodoContrato.h"
#include "contracts/client/MediosPagos_Elegir.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Value.h"

namespace kantova::contracts {
namespace {

using db::SqlValue;

// Works on contract 5 alone when it stores and restores dates. Its open passes any contract
// number, but stored and TearDown are tied to that row, so a test that changes another contract
// would need its own clean-up.
class PeriodChangeTest : public pickers::testing::PickerTest {
 protected:
  void TearDown() override {
    db::Connection& c = db::ThreadConnection::get();
    // Firebird allows no DDL directly inside a block, so the DROP goes through EXECUTE STATEMENT.
    // The look into RDB$TRIGGERS lets the same teardown run after tests that never created the
    // trigger.
    c.executeDefinition("EXECUTE BLOCK AS BEGIN IF (EXISTS(SELECT 1 FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = "
                        "'T_PRUEBA_PERIODO')) THEN EXECUTE STATEMENT 'DROP TRIGGER T_PRUEBA_PERIODO'; END");
    // These are the dates the tests expect to find when the dialog opens, so a change here must be
    // followed in their expectations.
    c.execute("UPDATE CONTRATOS SET Fecha_Desde = '2026-02-01 00:00:00', Fecha_Hasta = '2026-12-31 00:00:00' "
              "WHERE Id_Contrato = 5");
  }
  void open(runtime::Long contract) {
    callWith(0, [contract] { CambiarPeriodoContrato(contract); });
  }
  std::string stored(const char* column) {
    // The column name becomes part of the SQL text, so only a literal column name belongs here.
    // The cast drops the time of day, which lets the tests compare plain text such as
    // "2024-03-01"; an end date left open reads as the word "null".
    auto value = db::ThreadConnection::get().queryValue(
        std::string("SELECT CAST(") + column + " AS DATE) FROM CONTRATOS WHERE Id_Contrato = 5");
    return value ? *value : "null";
  }
};

// Tomás's swimming contract 5 runs from 1 February to 31 December 2026.
TEST_F(PeriodChangeTest, TheDatesAreCheckedAndAnEmptyEndLeavesTheContractOpen) {
  const struct {
    const char* name;
    const char* from;
    const char* to;
    const char* refusal;  // nullptr: accepted
    // A refused case expects the fixture's own dates here, which proves that nothing was written.
    // The case of equal dates marks the boundary: 1 March to 1 March is accepted, while an end one
    // day earlier is refused.
    const char* storedFrom;
    const char* storedTo;
  } cases[] = {
      {"empty start", "", "31/12/2026", "Debe colocar el periodo desde", "2026-02-01", "2026-12-31"},
      {"end before start", "01/03/2024", "29/02/2024", "La fecha desde debe ser menor a la fecha hasta.",
       "2026-02-01", "2026-12-31"},
      {"equal dates", "01/03/2024", "01/03/2024", nullptr, "2024-03-01", "2024-03-01"},
      {"empty end", "01/03/2024", "", nullptr, "2024-03-01", "null"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    open(5);
    user_.waitWindow("Cambiar Periodo del Contrato");
    // Seeing the fixture's dates before typing shows that the dialog reads them from the contract,
    // and that the case before this one was undone.
    EXPECT_EQ(user_.value("?Loc:DesdePeriodo"), "01/02/2026");
    EXPECT_EQ(user_.value("?Loc:HastaPeriodo"), "31/12/2026");
    user_.type("?Loc:DesdePeriodo", c.from);
    user_.type("?Loc:HastaPeriodo", c.to);
    user_.press("Aceptar");
    // Refusal and success both arrive as a message, and it has to be answered before the dialog
    // can be used or can end.
    const runtime::MessageRequest shown = user_.message();
    if (c.refusal != nullptr) {
      EXPECT_EQ(shown.text, c.refusal);
      EXPECT_EQ(shown.title, "Atención");
      user_.answer("&Aceptar");
      // The refusal leaves the dialog open, so it takes an explicit Cancelar to end the call
      // before response() is read.
      EXPECT_FALSE(user_.closed());
      user_.press("Cancelar");
      EXPECT_EQ(response(), data::RequestCancelled);
    } else {
      EXPECT_EQ(shown.text, "Cambio Satisfactorio.");
      EXPECT_EQ(shown.title, "Cambio de Período");
      user_.answer("&Aceptar");
      response();
    }
    EXPECT_EQ(stored("Fecha_Desde"), c.storedFrom);
    EXPECT_EQ(stored("Fecha_Hasta"), c.storedTo);
    // GoogleTest runs TearDown once per test, not once per case, so the loop calls it itself.
    // Without it the "equal dates" case would leave 2024-03-01 in the row and the next case would
    // fail on the dates it expects at opening.
    TearDown();
  }
}

TEST_F(PeriodChangeTest, AnUnreadableOrSystemContractOpensNoDialog) {
  const struct {
    runtime::Long contract;
    const char* message;
  } cases[] = {
      {999, "Error al leer el contrato."},
      {6, "No esta permitido modificar este contrato por ser un registro del sistema."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contract);
    open(c.contract);
    // The message is awaited with no waitWindow before it, because the refusal comes instead of
    // the dialog. Contract 999 stands for the row that cannot be read and 6 for a system record.
    const runtime::MessageRequest refusal = user_.message();
    EXPECT_EQ(refusal.text, c.message);
    EXPECT_EQ(refusal.title, "Error");
    user_.answer("&Aceptar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

// A change the database refuses is told in the system's words (the
// engine's go to the trace), never as a success, and the dialog stays for
// another try.
TEST_F(PeriodChangeTest, ARefusedChangeIsShownAndTheDialogStays) {
  // The division by zero makes the engine itself fail, but only for a start before 2000. The
  // test's 1999 date therefore trips it, while a 2026 date still passes through the same trigger.
  db::ThreadConnection::get().executeDefinition(
      "CREATE TRIGGER T_PRUEBA_PERIODO FOR CONTRATOS BEFORE UPDATE AS BEGIN "
      "IF (NEW.Fecha_Desde < '2000-01-01') THEN NEW.Id_Contrato = 1 / 0; END");
  open(5);
  user_.waitWindow("Cambiar Periodo del Contrato");
  user_.type("?Loc:DesdePeriodo", "01/01/1999");
  user_.press("Aceptar");
  const runtime::MessageRequest failure = user_.message();
  EXPECT_EQ(failure.title, "Error");
  EXPECT_EQ(failure.text,
            "No se pudo cambiar el período del contrato.|"
            "La base de datos rechazó la operación; el detalle quedó en la traza de depuración.");
  user_.answer("&Aceptar");
  EXPECT_FALSE(user_.closed());
  // Read while the dialog is still open, so the old date shows that the failed update left nothing
  // in the row.
  EXPECT_EQ(stored("Fecha_Desde"), "2026-02-01");
  user_.press("Cancelar");
  response();
}

// The card numbers of the demo's contracts pass the card check the
// contract form runs at its save, so each demo contract can be saved.
TEST_F(PeriodChangeTest, TheDemoContractsCardNumbersPassTheCardCheck) {
  // Counts the offenders, so a single 0 covers every contract in scope. Rows without a number are
  // left out, because a card code alone gives the function nothing to check.
  const auto refused = db::ThreadConnection::get().queryValue(
      "SELECT COUNT(*) FROM CONTRATOS WHERE Id_Tarjeta IN ('VISA', 'MC', 'AMEX') AND "
      "COALESCE(Tar_Nro, '') <> '' AND SF_Tar_Validar(Tar_Nro) = 0");
  // An assertion and not an expectation, since the next line dereferences the value.
  ASSERT_TRUE(refused);
  EXPECT_EQ(*refused, "0");
}

// The Gómez family: holder 3, members 4 and 5 (reference 3). Laura's 41 and
// Tomás's 42 share a Visa card and account 2 (Tomás's holder text empty);
// the test adds the holder's Amex (90) and client 7's Visa debited from
// account 11, twice (91 and 92), beside an ended Mastercard (93).
class MeansPickerTest : public pickers::testing::PickerTest {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    db::Connection& c = db::ThreadConnection::get();
    // Rows 91 and 92 differ only in description and contract type, so they must show as one means.
    // Row 93 carries a different card, so it would stand out as an MC line if ended contracts were
    // listed.
    for (const char* row : {"(90, 'Cuota Familiar', 3, 1, 1, 'AMEX', '371449635398431', 'Ricardo Gómez', 11, 2)",
                            "(91, 'Gimnasio López', 7, 4, 1, 'VISA', '4509950000007777', 'Martín López', 14, 11)",
                            "(92, 'Pileta López', 7, 7, 1, 'VISA', '4509950000007777', 'Martín López', 14, 11)",
                            "(93, 'Baja López', 7, 4, 0, 'MC', '5412750000000000', 'Martín López', 14, 11)"})
      c.execute(std::string("INSERT INTO CONTRATOS (Id_Contrato, Descripcion, Id_Cliente, Id_Tipo_Con, Activo, "
                            "Id_Tarjeta, Tar_Nro, Tar_Titular, Id_Banco, Id_Cta_Banco) VALUES ") +
                row);
  }
  void TearDown() override {
    db::Connection& c = db::ThreadConnection::get();
    // Covers exactly the ids SetUp inserts, so the next test can insert them again. A new row
    // outside 90 to 93 needs this range widened.
    c.execute("DELETE FROM CONTRATOS WHERE Id_Contrato BETWEEN 90 AND 93");
  }
  void open(runtime::Long client) {
    callWith(data::SelectRecord, [client] { MediosPagos_Elegir(client); });
    user_.waitWindow("Medios de Pago");
  }
  // "card number holder account client" of every row, sorted.
  std::vector<std::string> listed() {
    // Sorting makes the comparison independent of the order on screen, so the expected rows of a
    // test must be written in sorted order too: AMEX before VISA, then by number and holder.
    std::vector<std::string> rows;
    for (int row = 1; row <= user_.rows("?List"); ++row) {
      std::string text;
      for (int column : {1, 3, 4, 7, 8})
        text += (text.empty() ? "" : " ") + user_.cell(row, column, "?List");
      rows.push_back(text);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
  }
};

// The last column is the client asked for, not the one whose contract has the card: the Amex of
// client 3 ends in 4 when client 4 opens the list. Two rows may share a number and an account and
// still both appear when the holder's name differs, as Laura's and Tomás's do.
TEST_F(MeansPickerTest, TheListHoldsTheFamilysMeansOnce) {
  const struct {
    const char* name;
    runtime::Long client;
    std::vector<std::string> rows;
  } cases[] = {
      {"a member: own, holder's and the other member's",
       4,
       {"AMEX 371449635398431 Ricardo Gómez 2 4", "VISA 4509950000045678 Gómez Tomás 2 4",
        "VISA 4509950000045678 Laura Gómez 2 4"}},
      {"the holder, without a reference: only its own", 3, {"AMEX 371449635398431 Ricardo Gómez 2 3"}},
      {"no reference, the same means on two contracts", 7, {"VISA 4509950000007777 Martín López 11 7"}},
      {"no contract with a card", 9, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.client);
    EXPECT_EQ(listed(), c.rows);
    user_.press("&Salir");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

TEST_F(MeansPickerTest, TheChosenMeansIsHandedOver) {
  open(7);
  EXPECT_EQ(user_.value("?CLI:Razon_Social"), "López Martín");
  // Client 7 has a single row once its two equal contracts are merged, so row 1 does not depend on
  // the list's order.
  user_.row(1, "?List");
  user_.press("Elegir");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(data::GLO.VALORES.Id_Tarjeta.get(), "VISA");
  EXPECT_EQ(data::GLO.VALORES.Tar_Nro.get(), "4509950000007777");
  EXPECT_EQ(data::GLO.VALORES.Tar_Titular.get(), "Martín López");
  EXPECT_EQ(data::GLO.ID_CTA_BANCO.get(), 11);
}

// The account global is as wide as the contract's account: 40000 comes back
// whole, not as its low 16 bits, set in code or by name as the host does.
TEST_F(MeansPickerTest, TheAccountGlobalHoldsAWholeContractAccount) {
  // 40000 does not fit a signed 16-bit number, where it would come back as -25536. The set by name
  // uses 40001, so the second check cannot pass on the value left by the first.
  data::GLO.ID_CTA_BANCO = 40000;
  EXPECT_EQ(data::GLO.ID_CTA_BANCO.get(), 40000);
  ASSERT_TRUE(data::GLO.set("GLO:ID_CTA_BANCO", runtime::Value(40001LL)));
  EXPECT_EQ(data::GLO.get("GLO:ID_CTA_BANCO").toInt64(), 40001);
  // The global outlives the test, so it is put back to 0.
  data::GLO.ID_CTA_BANCO = 0;
}

TEST_F(MeansPickerTest, LeavingWithoutAChoiceHandsNoMeansOver) {
  // The globals start with another card, so finding them blank at the end proves that the picker
  // cleared them and not merely that it wrote nothing.
  data::GLO.VALORES.Id_Tarjeta.set("AMEX");
  data::GLO.VALORES.Tar_Nro.set("371449635398431");
  data::GLO.ID_CTA_BANCO = 2;
  // Client 9 has no contract with a card, so the list is empty and Elegir has no row to take.
  open(9);
  user_.press("Elegir");
  const runtime::MessageRequest refusal = user_.message();
  EXPECT_EQ(refusal.text, "Debe seleccionar algún medio de pago");
  EXPECT_EQ(refusal.title, "Atención");
  user_.answer("&Aceptar");
  EXPECT_FALSE(user_.closed());
  user_.key("Esc");
  EXPECT_EQ(response(), data::RequestCancelled);
  EXPECT_EQ(data::GLO.VALORES.Id_Tarjeta.get(), "");
  EXPECT_EQ(data::GLO.VALORES.Tar_Nro.get(), "");
  EXPECT_EQ(data::GLO.ID_CTA_BANCO.get(), 0);
}

}  // namespace
}  // namespace kantova::contracts
