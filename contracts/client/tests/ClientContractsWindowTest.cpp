/*
 * Drives the client contracts window as a user would, against a test database, and checks what it
 * lists, colours, refuses and hands over. The fixture registers the exported procedures, with a
 * replacement contract form among them, and sets the parameters before a window opens. A test then
 * opens the window for one client, presses buttons, reads cells and messages, and closes it again.
 * Globals carry the client and the contract number between the window and the form. A second
 * fixture builds on the first and adds one contract with known prices, for the item view and the
 * summary.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "contracts/client/Contratos_Cli.h"
#include "frame/services/XParamClass.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/WindowSnapshot.h"

namespace kantova::contracts {
namespace {

using db::SqlValue;

constexpr const char* kList = "?Browse:1";
constexpr int kContractColumn = 2;  // after the icon

// What the stand-in contract form saw and did.
runtime::Long formClient = 0;
// Keeps its value from one test to the next, so a test that expects no form to open sets it to 0
// first.
runtime::Byte formRequest = 0;

// A contract form that inserts contract 77 for the client the window handed
// over, and leaves its number where the real form leaves it.
std::string contractFormStandIn(const runtime::ExportArgs&) {
  // Both globals are copied on entry, so the tests can still check them after the window has
  // cleared or changed them.
  formClient = data::GLO.ID_CLIENTE.get();
  formRequest = data::GlobalRequest;
  // Only an insert writes a row; with any other request the form just reports completion.
  if (formRequest == data::InsertRecord) {
    data::SQL.EXEC("INSERT INTO CONTRATOS (Id_Contrato, Descripcion, Id_Cliente, Id_Tipo_Con, Fecha_Alta, Activo, "
                   "Id_Lista_Precio, Id_Tarjeta) VALUES (77, 'Nuevo', ?, 4, '2026-04-01 10:00:00', 1, 1, 'VISA')",
                   {data::BoundValue(formClient)});
    data::GLO.ID_CONTRATO = 77;
  }
  data::GlobalResponse = data::RequestCompleted;
  return {};
}

// Gives the tests the window, the parameters and short ways to read the list. The row helpers
// count from 1, as the list does, so their results can be compared with each other directly.
class ClientContractsTest : public pickers::testing::PickerTest {
 protected:
  // Also called in the middle of a test to start the next case afresh, so it must work repeatedly:
  // the table is rebuilt and each parameter replaced, not added to.
  void SetUp() override {
    PickerTest::SetUp();
    table_ = runtime::ExportTable();
    pickers::testing::registerTestedExports(table_);
    table_.add("CONTRATOS:FICHA@F", contractFormStandIn);
    // DynamicCall receives a pointer to this fixture's own member, so TearDown has to take it back
    // before the fixture is destroyed.
    runtime::DynamicCall::setOwnTable(&table_);
    db::ThreadConnection::get().execute("DELETE FROM SEG_USUARIOS_VAR");
    // Every parameter the window reads, at the demo's values.
    setParameter("Val_Contr_Facturado", "INTEGER", runtime::Value(0));
    setParameter("Val_Deuda_Desde", "DATE", runtime::Value(0));
    setParameter("Cont_Permit_CliInac", "INTEGER", runtime::Value(0));
    setParameter("Contrato_Cuota_Agui", "INTEGER", runtime::Value(0));
    setParameter("Generar_CRM_Turnos", "INTEGER", runtime::Value(0));
    setParameter("Moneda_Nacional", "STRING", runtime::Value("PES"));
  }
  // Removes what the tests add under reserved numbers: vouchers and their transactions from 9000
  // up, and contract 77. A test that adds rows should keep to these numbers or clean up itself.
  void TearDown() override {
    runtime::DynamicCall::setOwnTable(nullptr);
    // Vouchers go before the transactions they refer to, the reverse of the order in which
    // addVoucher inserts them.
    db::ThreadConnection::get().execute("DELETE FROM CBTES WHERE Id_Trans >= 9000");
    db::ThreadConnection::get().execute("DELETE FROM TRANSACCIONES WHERE Id_Trans >= 9000");
    db::ThreadConnection::get().execute("DELETE FROM CONTRATOS WHERE Id_Contrato = 77");
  }

  // Replaces a parameter both in the table and in the loaded set. The old row is deleted and the
  // set cleared before the insert, and the final load reads the stored values back, so a window
  // opened afterwards works with the new one.
  void setParameter(const char* name, const char* type, const runtime::Value& value) {
    db::ThreadConnection::get().execute("DELETE FROM XPARAMETROS WHERE IdParametro = ?", {SqlValue::text(name)});
    frame::XPARAM.clear();
    ASSERT_EQ(frame::XPARAM.Insert(name, type, "prueba", value), 0);
    ASSERT_EQ(frame::XPARAM.Load(), 0);
  }

  // Runs the procedure with request 0, the ordinary way in, and returns once its window is up. A
  // test that needs another request uses callWith itself.
  void open(runtime::Long client) {
    callWith(0, [client] { Contratos_Cli(client); });
    user_.waitWindow("Contratos del Cliente");
  }
  // Suits only a window that agrees to close. Where a refusal is expected, the test presses the
  // button itself and answers the message first.
  void close() {
    user_.press("Salir");
    response();
  }

  // Contract numbers from top to bottom as text, so a comparison checks the order as well as the
  // content.
  std::vector<std::string> listed() {
    std::vector<std::string> ids;
    for (int row = 1; row <= user_.rows(kList); ++row)
      ids.push_back(user_.cell(row, kContractColumn, kList));
    return ids;
  }
  // Gives 0 for a contract that is not listed, which no real row can be, as rows start at 1.
  int rowOf(const std::string& contract) {
    const std::vector<std::string> ids = listed();
    for (std::size_t i = 0; i < ids.size(); ++i)
      if (ids[i] == contract)
        return static_cast<int>(i) + 1;
    return 0;
  }
  // The list's choice is counted like rowOf, so the two can be compared without an offset.
  int selectedRow() {
    const runtime::WindowSnapshot snapshot = user_.current();
    return snapshot.find(kList)->choice;
  }
  // Trimmed, so that padding around a field's value does not matter to the comparison.
  std::string shown(const char* use) { return std::string(runtime::trim(user_.value(use))); }

  // Adds a voucher for client 4 on the given contract. The id serves as transaction and voucher
  // number alike, and must be 9000 or more for TearDown to remove it. The transaction is inserted
  // first because the voucher row refers to it.
  void addVoucher(runtime::Long id, runtime::Long contract, int state) {
    db::Connection& c = db::ThreadConnection::get();
    c.execute("INSERT INTO TRANSACCIONES (Id_Trans, Descripcion, Fecha_Mov, Id_Usuario) VALUES (?, 'Prueba', "
              "'2026-03-10 10:00:00', -1)",
              {SqlValue::integer(id)});
    c.execute("INSERT INTO CBTES (Id_Trans, Id_Sucursal, Id_Tipo_Cbte, Cbte_Grupo, Comprobante_Nro, Id_Cliente, "
              "Destinatario, Fecha, Imp_Total, Saldo, Id_Estado_Cbte, Id_Asiento, Id_Contrato) VALUES (?, 1, 'FB', 0, "
              "?, 4, 'Gómez, Laura', '2026-03-10 10:00:00', 100, 100, ?, 0, ?)",
              {SqlValue::integer(id), SqlValue::integer(id), SqlValue::integer(state), SqlValue::integer(contract)});
  }

  runtime::ExportTable table_;
};

// The Gómez family: holder 3 (contracts 1 and the ended course 2), members 4
// (4, 41 and the ended 40) and 5 (5 and 42). The list runs inactive first,
// then by entry.
TEST_F(ClientContractsTest, TheListHoldsTheClientsOrTheFamilysContracts) {
  struct Case {
    const char* name;
    runtime::Long client;
    bool family;
    bool onlyActive;
    std::vector<std::string> contracts;
  };
  const Case cases[] = {
      {"holder, own", 3, false, false, {"2", "1"}},
      {"member, own", 4, false, false, {"40", "4", "41"}},
      {"member, own, only active", 4, false, true, {"4", "41"}},
      {"member, family", 4, true, false, {"2", "40", "1", "4", "41", "42", "5"}},
      {"member, family, only active", 4, true, true, {"1", "4", "41", "42", "5"}},
      {"holder, family", 3, true, false, {"2", "40", "1", "4", "41", "42", "5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.client);
    // Both boxes are set in each case, even to off, so that no case depends on how the previous
    // window left them.
    user_.check("?Loc:Agrupar_GF", c.family);
    user_.check("?Loc:SoloActivos", c.onlyActive);
    EXPECT_EQ(listed(), c.contracts);
    close();
  }
}

// Column 14 holds the masked number and column 12 the card's description. Contract 4 has no card
// and must show an empty cell, not a mask with nothing behind it.
TEST_F(ClientContractsTest, TheCardNumberIsMaskedAndMissingJoinsKeepTheContract) {
  open(4);
  // 40 has no card and no price list row of its own kind; 41 a Visa card.
  EXPECT_EQ(user_.cell(rowOf("41"), 14, kList), "***5678");
  EXPECT_EQ(user_.cell(rowOf("41"), 12, kList), "Visa Crédito");
  EXPECT_EQ(user_.cell(rowOf("4"), 14, kList), "");
  EXPECT_NE(rowOf("40"), 0);
  close();
}

// The control of unbilled contracts on member 4: contract 4 (entered on
// 5 January 2026, no card), 41 (10 January, card) and the inactive 40.
TEST_F(ClientContractsTest, TheControlValueColoursTheRowAndKeepsTheWindowOpen) {
  struct Case {
    const char* name;
    bool controlOn;
    int controlYear;
    int voucherState;  // 0: none
    const char* control;
    bool magenta;
    bool refused;
  };
  // Contract 4 entered on 5 January 2026, so a control date in 2025 covers it and one in 2027
  // gives -1. A voucher in state 3 does not count as billing, while one in state 1 puts its
  // number, 9001, in the control column. With the control off the row is still magenta, but the
  // window may close.
  const Case cases[] = {
      {"control off", false, 2025, 0, "0", true, false},
      {"contract older than the control date", true, 2027, 0, "-1", false, false},
      {"no voucher", true, 2025, 0, "0", true, true},
      {"only a voided voucher", true, 2025, 3, "0", true, true},
      {"a pending voucher", true, 2025, 1, "9001", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Parameters and voucher are put in place before the window opens, so that its first reading
    // of the list already reflects the case.
    setParameter("Val_Contr_Facturado", "INTEGER", runtime::Value(c.controlOn ? 1 : 0));
    setParameter("Val_Deuda_Desde", "DATE",
                 runtime::Value(static_cast<long long>(runtime::dateFromYmd(c.controlYear, 1, 1))));
    if (c.voucherState != 0)
      addVoucher(9001, 4, c.voucherState);
    open(4);
    const int row = rowOf("4");
    ASSERT_NE(row, 0);
    EXPECT_EQ(user_.cell(row, 20, kList), c.control);
    const runtime::WindowSnapshot snapshot = user_.current();
    const runtime::ControlSnapshot* list = snapshot.find(kList);
    ASSERT_NE(list, nullptr);
    // The colour table counts from 0 while rowOf counts from 1, hence the minus one.
    const std::optional<runtime::Rgb> colour = list->cellColors[row - 1][1].color;
    // The colour is optional. A row without one compares unequal to magenta, so it passes as not
    // magenta without a separate check.
    EXPECT_EQ(colour == (runtime::Rgb{255, 0, 255}), c.magenta);
    EXPECT_EQ(list->cellColors[rowOf("40") - 1][1].color, (runtime::Rgb{255, 0, 0})) << "inactive rows are red";
    // Not close() here: in the refused cases a message comes up first and the procedure does not
    // return yet.
    user_.press("Salir");
    if (c.refused) {
      const runtime::MessageRequest refusal = user_.message();
      EXPECT_EQ(refusal.title, "Proceso incompleto");
      EXPECT_EQ(refusal.text,
                "Debe facturar el contrato 4 para poder finalizar,| de lo contrario, deberá anular el contrato.");
      user_.answer("&Aceptar");
      // The refusal leaves the window open and moves the selection to the contract named in the
      // message.
      EXPECT_FALSE(user_.closed());
      EXPECT_EQ(selectedRow(), rowOf("4"));
      // Billed meanwhile, the contract lets the window close once the list
      // is read again.
      addVoucher(9002, 4, 1);
      user_.check("?Loc:SoloActivos", true);
      close();
    } else {
      response();
    }
    // Clears the voucher before the next case. Without this, 9001 from the voided case would still
    // be there when the pending case inserts the same number.
    TearDown();
    SetUp();
  }
}

TEST_F(ClientContractsTest, AddingHandsTheClientOverAndStandsOnTheNewContract) {
  open(5);
  // Standing on the swimming contract, whose items are not the new one's.
  user_.row(rowOf("5"), kList);
  user_.press("&Agregar");
  // The client must reach the form through the global, and the request must be an insert;
  // otherwise contract 77 would not exist for the checks below.
  EXPECT_EQ(formClient, 5);
  EXPECT_EQ(formRequest, data::InsertRecord);
  EXPECT_EQ(selectedRow(), rowOf("77"));
  EXPECT_EQ(data::GLO.ID_CONTRATO.get(), 0) << "the hand-over global is cleared";
  // The panel follows the list onto the new contract: its type's products.
  std::vector<std::string> products;
  for (int row = 1; row <= user_.rows("?List:Items"); ++row)
    products.push_back(user_.cell(row, 1, "?List:Items"));
  // Sorted because only the set of products matters here, not the order of the panel. Contract 77
  // has no items of its own, so whatever the panel shows comes from its type.
  std::sort(products.begin(), products.end());
  EXPECT_EQ(products, (std::vector<std::string>{"GIM-MES", "TOALLON"}));
  close();
}

// The window itself is called with a view request, so open() does not fit. The replacement form
// would set formRequest if it ran; a value still at 0 after the press shows that it did not.
TEST_F(ClientContractsTest, OpenedToViewNoContractFormOpens) {
  formRequest = 0;
  callWith(data::ViewRecord, [] { Contratos_Cli(5); });
  user_.waitWindow("Contratos del Cliente");
  user_.press("&Ver");
  EXPECT_EQ(formRequest, 0);
  close();
}

TEST_F(ClientContractsTest, ChangingThePeriodWithoutAContractIsRefused) {
  open(9);  // a client without contracts
  // Stops the test here if client 9 ever gains a contract, since the refusal below depends on an
  // empty list.
  ASSERT_EQ(user_.rows(kList), 0);
  user_.press("Cambiar Periodo");
  const runtime::MessageRequest refusal = user_.message();
  EXPECT_EQ(refusal.text, "No hay ningun contrato seleccionado");
  EXPECT_EQ(refusal.title, "Error");
  user_.answer("&Aceptar");
  close();
}

// The period change runs on the selected contract, and the list shows the
// new period when it closes.
TEST_F(ClientContractsTest, ChangingThePeriodShowsTheNewPeriod) {
  // The row is selected explicitly because client 5 has other contracts and the change applies to
  // the selected one.
  open(5);
  user_.row(rowOf("5"), kList);
  user_.press("Cambiar Periodo");
  user_.waitWindow("Cambiar Periodo del Contrato");
  user_.type("?Loc:HastaPeriodo", "30/06/2026");
  user_.press("Aceptar");
  EXPECT_EQ(user_.message().text, "Cambio Satisfactorio.");
  user_.answer("&Aceptar");
  // The list is read only once the contracts window is back, as the new date appears there after
  // the period window has closed.
  user_.waitWindow("Contratos del Cliente");
  EXPECT_EQ(user_.cell(rowOf("5"), 5, kList), "30/06/2026");
  close();
  // Puts contract 5's end date back, since TearDown does not touch this contract and other tests
  // use the same data.
  db::ThreadConnection::get().execute(
      "UPDATE CONTRATOS SET Fecha_Hasta = '2026-12-31 00:00:00' WHERE Id_Contrato = 5");
}

// A procedure behind a button that this installation cannot run is told to
// the user; the button does not pass over it in silence. The printout and
// the charges report are this folder's own and open their windows.
TEST_F(ClientContractsTest, AButtonWhoseProcedureIsMissingSaysSo) {
  const struct {
    const char* button;
    const char* tab;  // the tab that holds the button, or none
    const char* procedure;
    const char* window;  // the window the button opens, or none
  } cases[] = {
      {"Facturar / Remitir", nullptr, "Contrato:Facturar", nullptr},
      {"&Imprimir", nullptr, "Contrato:Rpt", "Impresión del Contrato"},
      {"Reporte", "&2) Vista Resumida", "Reporte_Cargos:RPT", "Resumen de Cargos"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    open(4);
    if (c.tab != nullptr)
      user_.tab(c.tab);
    if (c.window != nullptr) {
      // The menu choice is queued ahead of the press, so that it is ready if the button brings up
      // a popup before its window.
      user_.queuePopup("PDF");
      user_.press(c.button);
      user_.waitWindow(c.window);
      // Cancelling must lead back to the contracts window without any message, which shows that
      // the procedure was found and ran.
      user_.press("Cancelar");
      user_.waitWindow("Contratos del Cliente");
      EXPECT_FALSE(user_.messageShowing());
      close();
      continue;
    }
    user_.press(c.button);
    ASSERT_TRUE(user_.messageShowing());
    const runtime::MessageRequest failure = user_.message();
    EXPECT_EQ(failure.text, std::string("El procedimiento ") + c.procedure + " no está disponible.");
    EXPECT_EQ(failure.title, "Error");
    user_.answer("&Aceptar");
    close();
  }
}

// The example scenario plays as the host would play it.
TEST_F(ClientContractsTest, TheClientContractsScenarioPlays) {
  // A result of 0 means the scenario played through; the transcript is printed only when it did
  // not. The path is joined at compile time, so KANTOVA_EXAMPLES has to be a string literal.
  std::string transcript;
  EXPECT_EQ(pickers::testing::playScenario(KANTOVA_EXAMPLES "/client_contracts.scn", transcript), 0) << transcript;
}

// The answer names contract 41, the selected row and not the first one, so the test also shows
// that the selection reaches the procedure.
TEST_F(ClientContractsTest, TheSiteProceduresAnswerIsShown) {
  open(4);
  user_.row(rowOf("41"), kList);
  user_.press("Ejectuar Procedimiento 1");
  const runtime::MessageRequest answer = user_.message();
  EXPECT_EQ(answer.text, "Se generó el contrato Nro.: 41");
  EXPECT_EQ(answer.title, "Procedimiento 1");
  user_.answer("&Aceptar");
  close();
}

// A call the database refuses is told in the system's words, not passed
// over in silence.
TEST_F(ClientContractsTest, ARefusedSiteProcedureIsShown) {
  // Dropping the procedure makes the database refuse the call that the button makes.
  db::ThreadConnection::get().executeDefinition("DROP PROCEDURE QP_Contratos_SP2");
  open(4);
  user_.press("Ejectuar Procedimiento 2");
  const runtime::MessageRequest failure = user_.message();
  EXPECT_EQ(failure.title, "PROCESO NO EJECUTADO");
  // A result of 0 from rfind with start 0 means that the text begins with this sentence; what
  // follows the bar is left open.
  EXPECT_EQ(failure.text.rfind("No se pudo ejecutar el procedimiento QP_Contratos_SP2.|", 0), 0u) << failure.text;
  // The search is case-sensitive: the window's own sentence spells the name in mixed case, so only
  // the upper-case form would betray the engine's message.
  EXPECT_EQ(failure.text.find("QP_CONTRATOS_SP2"), std::string::npos) << "the engine's words go to the trace";
  user_.answer("&Aceptar");
  close();
}

}  // namespace
}  // namespace kantova::contracts

namespace kantova::contracts {
namespace {

// Client 10's contract 60 of a type that adds two of "PRU-21" (21 % VAT, 100
// in list 1) to its own items: one "PRU-105" (10.5 %, 200 in list 1) and a
// left-out "PRU-21" typed at 50; 10 % and 5 of bonus. The prices are in the
// site's national currency, "ARS".
class ItemsAndSummaryTest : public ClientContractsTest {
 protected:
  // The base runs first because it sets the currency to "PES", which is then replaced by "ARS".
  // The rows are deleted before they are inserted, as TearDown leaves them in place and the next
  // test adds them again.
  void SetUp() override {
    ClientContractsTest::SetUp();
    setParameter("Moneda_Nacional", "STRING", runtime::Value("ARS"));
    db::Connection& c = db::ThreadConnection::get();
    // Each entry is a table with its condition, ordered so that rows go before those they refer
    // to: items before contract, contract before type, prices before products.
    for (const char* table : {"CONTRATOS_PROD WHERE Id_Contrato = 60", "CONTRATOS WHERE Id_Contrato = 60",
                              "CONTRATOS_TIPOS_PROD WHERE Id_Tipo_Con = 9", "CONTRATOS_TIPOS WHERE Id_Tipo_Con = 9",
                              "PROD_LISTAS_PRECIOS_ITEMS WHERE Id_Producto STARTING WITH 'PRU-'",
                              "PRODUCTOS WHERE Id_Producto STARTING WITH 'PRU-'"})
      c.execute(std::string("DELETE FROM ") + table);
    c.execute("INSERT INTO PRODUCTOS (Id_Producto, Descripcion_Detallada, Descripcion_Resumida, Vendible, Activo, "
              "Maneja_Stock, Id_Iva, Id_Unidad_Medida, Precio_Gravado, Precio_Exento, Precio_Final, Flag_Mes) VALUES "
              "('PRU-21', 'Prueba Veintiuno', 'P21', 1, 1, 0, '5', 'UN', 0, 0, 0, 0)");
    c.execute("INSERT INTO PRODUCTOS (Id_Producto, Descripcion_Detallada, Descripcion_Resumida, Vendible, Activo, "
              "Maneja_Stock, Id_Iva, Id_Unidad_Medida, Precio_Gravado, Precio_Exento, Precio_Final, Flag_Mes) VALUES "
              "('PRU-105', 'Prueba Diez y Medio', 'P105', 1, 1, 0, '4', 'UN', 0, 0, 0, 0)");
    // The price starts in 2020 and has no end date, so it applies whatever day the test runs.
    c.execute("INSERT INTO PROD_LISTAS_PRECIOS_ITEMS (Id_Lista_Precio, Id_Producto, Id_Moneda, Precio, Fecha_Desde_D, "
              "Fecha_Hasta_D) VALUES (1, 'PRU-21', 'ARS', 100, '2020-01-01', NULL)");
    c.execute("INSERT INTO PROD_LISTAS_PRECIOS_ITEMS (Id_Lista_Precio, Id_Producto, Id_Moneda, Precio, Fecha_Desde_D, "
              "Fecha_Hasta_D) VALUES (1, 'PRU-105', 'ARS', 200, '2020-01-01', NULL)");
    c.execute("INSERT INTO CONTRATOS_TIPOS (Id_Tipo_Con, Descripcion, Id_Tipo_Cbte_RI, Id_Tipo_Cbte_NoRI, "
              "Flag_MonoProducto, Flag_Fact_Titular, Flag_Cbte_x_Prod, Cant_Per_Impagos, Activo, "
              "Flag_Verif_Baja_Socios) VALUES (9, 'Prueba', 'FA', 'FB', 0, 0, 0, 0, 1, 0)");
    // These two units come from the type and not from the contract, yet they appear as a line of
    // their own in the item view.
    c.execute("INSERT INTO CONTRATOS_TIPOS_PROD (Id_Tipo_Con, Id_Producto, Cantidad) VALUES (9, 'PRU-21', 2)");
    c.execute("INSERT INTO CONTRATOS (Id_Contrato, Descripcion, Id_Cliente, Id_Tipo_Con, Fecha_Alta, Activo, "
              "Porc_Bonif, Imp_Bonif, Id_Lista_Precio, Id_Tarjeta) VALUES (60, 'Prueba', 10, 9, "
              "'2026-01-01 10:00:00', 1, 10, 5, 1, '')");
    // The typed price of 0 lets the list price of 200 apply. The 3 is the number of instalments
    // shown in column 4.
    c.execute("INSERT INTO CONTRATOS_PROD (Id_Prod_Familia_Sala, Id_Contrato, Item, Id_Producto, Cantidad, Precio, "
              "Precio_Formula, Cant_Cuotas, Cant_Includ, Flag_Facturable, Observa_Fact, Flag_No_Bonificable) VALUES "
              "(0, 60, 1, 'PRU-105', 1, 0, 'PRECIO * 1', 3, 0, 1, '', 0)");
    // This is the left-out line, with Flag_Facturable at 0. Its typed 50 must not show up in any
    // price or total.
    c.execute("INSERT INTO CONTRATOS_PROD (Id_Prod_Familia_Sala, Id_Contrato, Item, Id_Producto, Cantidad, Precio, "
              "Precio_Formula, Cant_Cuotas, Cant_Includ, Flag_Facturable, Observa_Fact, Flag_No_Bonificable) VALUES "
              "(0, 60, 2, 'PRU-21', 1, 50, '', 0, 0, 0, '', 0)");
  }
};

// At 10.5 %, 200 becomes 221.00; the type's two units at 121.00 add 242.00, and the left-out line
// adds nothing, which makes 463.00. Less 10 % that is 416.70, and less the amount of 5 it is
// 411.70. Column 7 is the price of one unit, so it shows 121.00 although the quantity is 2.
TEST_F(ItemsAndSummaryTest, TheItemViewPricesEachLineAtItsOwnRateAndTotalsAfterTheBonus) {
  open(10);
  constexpr const char* items = "?List:Items";
  ASSERT_EQ(user_.rows(items), 3);
  const struct {
    const char* product;
    const char* assigned;
    const char* withVat;
  } lines[] = {{"PRU-105", "200.0000", "221.00"}, {"PRU-21", "0.0000", "0.00"}, {"PRU-21", "100.0000", "121.00"}};
  for (int row = 1; row <= 3; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(user_.cell(row, 1, items), lines[row - 1].product);
    EXPECT_EQ(user_.cell(row, 6, items), lines[row - 1].assigned);
    EXPECT_EQ(user_.cell(row, 7, items), lines[row - 1].withVat);
  }
  EXPECT_EQ(user_.cell(1, 3, items), "PRECIO * 1");
  EXPECT_EQ(user_.cell(1, 4, items), "3");
  EXPECT_EQ(user_.cell(2, 4, items), "") << "no instalments shows blank";
  EXPECT_EQ(shown("?Loc:Total"), "463.00");
  EXPECT_EQ(shown("?Loc:TotalCDesc"), "411.70");
  close();
}

// The summary prices in the site's national currency, as the item view
// does: with a fixed "PES" it would find no price at this site.
TEST_F(ItemsAndSummaryTest, TheSummaryPricesAtTodaysListInTheNationalCurrency) {
  // The summary adds prices before VAT: 200 and 100 make 300.00, where the item view arrives at
  // 463.00 for the same contract.
  open(10);
  user_.tab("&2) Vista Resumida");
  constexpr const char* summary = "?List:Resumen";
  ASSERT_EQ(user_.rows(summary), 2);
  EXPECT_EQ(user_.cell(1, 1, summary), "PRU-105");
  EXPECT_EQ(user_.cell(1, 5, summary), "200.00");
  EXPECT_EQ(user_.cell(2, 5, summary), "100.00");
  EXPECT_EQ(shown("?Loc:Imp_Total_Grupo"), "300.00");
  // Contract 60 has no card, so the card field stays empty and the description falls back to the
  // client's own form of payment.
  EXPECT_EQ(shown("?Loc:Id_Tarjeta"), "");
  EXPECT_EQ(shown("?Loc:Descripcion_Tarjeta"), "Paga por caja");
  // Leaving out the bonus instalment's type prices its rows at 0.
  setParameter("Contrato_Cuota_Agui", "INTEGER", runtime::Value(9));
  user_.check("?Loc:FiltrarCuotaAguinaldo", true);
  // The parameter changes while the window is open, so the rows are read again before the check.
  // Type 9 is contract 60's own type, which is why both rows drop to 0 and the total with them.
  user_.press("Actualizar");
  EXPECT_EQ(shown("?Loc:Imp_Total_Grupo"), "0.00");
  close();
}

}  // namespace
}  // namespace kantova::contracts
