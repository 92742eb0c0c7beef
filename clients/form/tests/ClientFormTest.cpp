#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "clients/form/Clientes_Ficha.h"
#include "clients/form/tests/ClientFormDatabase.h"
#include "clients/form/tests/ClientFormFixture.h"
#include "dictionary/clients/ClientesRecord.h"
#include "frame/services/XParamClass.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/lib/Formulas.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/data/lib/Transactions.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryResult.h"
#include "platform/db/TestDatabase.h"
#include "platform/db/ThreadConnection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/StatementLog.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "platform/runtime/window/WindowSnapshot.h"

namespace kantova::clients {
namespace {

constexpr const char* kClientFormTestForm = "Clientes:Ficha";

class ClientFormTest : public testing::ClientFormFixture {};

// A user without the client type's right for the request, or without the
// management key of a client waiting for approval, never gets the form.
TEST_F(ClientFormTest, TheOpeningRefusesWithoutTheRightOrTheKey) {
  // User 7 may only view clients of client 3's type.
  outside_.execute("INSERT INTO CLIENTES_TIPOS_USERS (Id_Tipo_Cli, Id_Usuario, Alta, Cambio, Baja, Ver) "
                   "SELECT Id_Tipo_Cli, 7, 0, 0, 0, 1 FROM CLIENTES WHERE Id_Cliente = 3");
  pendingApproval("4", "secreta");
  outside_.execute("UPDATE CLIENTES SET Activo = 0, Id_Motivo_Est = 4 WHERE Id_Cliente = 3");
  const struct {
    const char* name;
    runtime::Long user;
    runtime::Byte request;
  } refusals[] = {
      {"change without the right", 7, data::ChangeRecord},
      {"delete without the right", 7, data::DeleteRecord},
      {"change without the key", -1, data::ChangeRecord},
  };
  for (const auto& refusal : refusals) {
    user_.runOnHost([&] { data::Security.setUser(refusal.user, ""); });
    open(refusal.request, 3);
    if (refusal.user == 7) {
      const runtime::MessageRequest message = user_.message();
      EXPECT_EQ(message.text, "No tiene permisos para esta operación con este tipo de cliente / categoría.")
          << refusal.name;
      EXPECT_EQ(message.title, "Error") << refusal.name;
      user_.answer("&Aceptar");
    } else {
      user_.waitWindow("Clave de Autorizacón de Dirección");
      user_.press("&Cancelar");
    }
    user_.waitReturn();
    EXPECT_EQ(response_, data::RequestCancelled) << refusal.name;
    EXPECT_EQ(depth_, 0) << refusal.name << ": the delete's transaction goes back with the refusal";
  }
  user_.runOnHost([] { data::Security.setUser(-1, ""); });

  // The right to view is enough to look.
  user_.runOnHost([] { data::Security.setUser(7, ""); });
  open(data::ViewRecord, 3);
  user_.waitWindow(kClientFormTestForm);
  user_.press("?OK");
  user_.waitReturn();
  user_.runOnHost([] { data::Security.setUser(-1, ""); });
}

// Opened without a request, as a menu opens it, the form is a view and
// works as one: the status bar says so and "Aceptar" closes it, writing
// nothing that was typed. What it shows is the stored client of the
// buffer's number; a buffer another window left with another client's data
// and no number shows an empty record, not that client's data.
TEST_F(ClientFormTest, OpenedWithoutARequestTheFormOnlyShows) {
  const struct {
    const char* name;
    runtime::Long number;  // left in the buffer over client 3's data
  } cases[] = {
      {"the buffer's client", 3},
      {"another client's data without a number", 0},
  };
  pendingApproval("0", "");
  const std::string storedName = value("SELECT TRIM(Razon_Social) FROM CLIENTES WHERE Id_Cliente = 3");
  const std::string clients = value("SELECT COUNT(*) FROM CLIENTES");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    response_ = 0;
    user_.call([this, number = c.number] {
      data::GLO.MotorDB = std::string("FIREBIRD");
      data::RelationManager& relation = data::RelationManager::of(CLIENTES);
      relation.open();
      CLI.clear();
      CLI.Id_Cliente = 3;
      data::FileManager::of(CLIENTES).tryFetch(CLI.PORID);
      CLI.Id_Cliente = number;
      CLI.Nombre_Fantasia = std::string("Sin Guardar");
      data::GlobalRequest = 0;
      Clientes_Ficha();
      response_ = data::GlobalResponse;
      relation.close();
      db::ThreadConnection::close();
    });
    const runtime::WindowSnapshot shown = user_.waitWindow(kClientFormTestForm);
    bool viewing = false;
    for (const std::string& text : shown.status) viewing = viewing || text == "Ver Registro";
    EXPECT_TRUE(viewing);
    EXPECT_EQ(user_.value("?CLI:ID_CLIENTE"), std::to_string(c.number));
    EXPECT_EQ(user_.value("?CLI:RAZON_SOCIAL"), c.number == 0 ? std::string() : storedName);
    EXPECT_NE(user_.value("?CLI:NOMBRE_FANTASIA"), "Sin Guardar");
    EXPECT_THROW(user_.type("?CLI:NOMBRE_FANTASIA", "Desde el Menú"), runtime::ScriptError)
        << "a view is read-only";
    user_.press("?OK");
    user_.waitReturn();
    EXPECT_EQ(response_, data::RequestCancelled);
    EXPECT_EQ(value("SELECT TRIM(Nombre_Fantasia) FROM CLIENTES WHERE Id_Cliente = 3"), "Richi");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CLIENTES WHERE Nombre_Fantasia = 'Desde el Menú'"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CLIENTES"), clients);
  }
}

// A commit the server refuses is told and keeps the form open with what was
// typed; the next "Aceptar" saves it.
TEST_F(ClientFormTest, ARefusedCommitKeepsTheFormOpen) {
  outside_.executeDefinition("CREATE OR ALTER EXCEPTION E_KANTOVA_FALLA 'Confirmación rechazada'");
  outside_.executeDefinition(
      "CREATE OR ALTER TRIGGER T_KANTOVA_FALLA ON TRANSACTION COMMIT AS BEGIN "
      "IF (EXISTS (SELECT 1 FROM CLIENTES WHERE Id_Cliente = 3 AND Nombre_Fantasia = 'Rechazo')) THEN "
      "EXCEPTION E_KANTOVA_FALLA; END");
  pendingApproval("0", "");
  open(data::ChangeRecord, 3);
  user_.waitWindow(kClientFormTestForm);
  user_.type("?CLI:NOMBRE_FANTASIA", "Rechazo");
  // The demo's CUIT has a wrong check digit; a right one lets the save reach
  // the commit.
  user_.tab("&3 - Configuración");
  user_.type("?CLI:CUIT", "20-20123456-6");
  user_.press("?OK");
  const runtime::MessageRequest message = user_.message();
  // Told in the system's words; the trigger's go to the trace.
  EXPECT_EQ(message.text,
            "No se pudo cerrar la transacción.|"
            "La base de datos rechazó la operación; el detalle quedó en la traza de depuración.");
  user_.answer("&Aceptar");
  user_.waitWindow(kClientFormTestForm);
  EXPECT_EQ(user_.value("?CLI:NOMBRE_FANTASIA"), "Rechazo");
  EXPECT_EQ(value("SELECT TRIM(Nombre_Fantasia) FROM CLIENTES WHERE Id_Cliente = 3"), "Richi");

  user_.tab("&1 - General");
  user_.type("?CLI:NOMBRE_FANTASIA", "Ricky");
  user_.press("?OK");
  user_.waitReturn();
  EXPECT_EQ(response_, data::RequestCompleted);
  EXPECT_EQ(depth_, 0);
  EXPECT_EQ(value("SELECT TRIM(Nombre_Fantasia) FROM CLIENTES WHERE Id_Cliente = 3"), "Ricky");
}

// The demo clients save as they stand, their CUITs passing the check digit;
// their documents are of the document table's types, so a new client with
// the document of one of them is refused as a duplicate.
TEST_F(ClientFormTest, TheDemoClientsSaveAsTheyStandAndTheirDocumentsAreKnown) {
  // A save composes the display name and fills the empty columns: the demo
  // rows go back as they were for the tests that read them.
  const testing::RowsKept demo(outside_, "CLIENTES", "Id_Cliente", {2, 7});
  pendingApproval("0", "");
  for (const runtime::Long client : {2, 7}) {
    open(data::ChangeRecord, client);
    user_.waitWindow(kClientFormTestForm);
    // The company (2) holds all its type requires: document, house number
    // and flat.
    user_.press("?OK");

    user_.waitReturn();
    EXPECT_EQ(response_, data::RequestCompleted) << client;
  }
  EXPECT_EQ(value("SELECT TRIM(Id_Tipo_Doc) || '|' || CAST(Doc_Nro AS BIGINT) FROM CLIENTES WHERE Id_Cliente = 7"),
            "1|30111222");
  open(data::InsertRecord, 0);
  user_.waitWindow(kClientFormTestForm);
  user_.type("?CLI:APELLIDO:2", "Duplicado");
  user_.press("Masculino");
  user_.type("?CLI:ID_TIPO_DOC", "1");
  user_.type("?CLI:DOC_NRO", "30111222");
  user_.press("?OK");
  const runtime::MessageRequest refusal = user_.message();
  EXPECT_EQ(refusal.text, "El Nro de Doc. del Cliente que esta intentando ingresar|ya existe en la Base de Datos. "
                          "Verifíquelo.");
  user_.answer("&Aceptar");
  user_.waitWindow(kClientFormTestForm);
  user_.press("?CANCEL");
  user_.answer("&Si");
  user_.waitReturn();
  EXPECT_EQ(value("SELECT COUNT(*) FROM CLIENTES WHERE Apellido = 'Duplicado'"), "0");
}

// A delete reads the client inside a transaction; declining the question
// and closing the form ends it, and the client stays.
TEST_F(ClientFormTest, ACancelledDeleteLeavesNoTransactionBehind) {
  pendingApproval("0", "");
  for (const char* close : {"?CANCEL", "decline"}) {
    open(data::DeleteRecord, 3);
    user_.waitWindow(kClientFormTestForm);
    if (std::string(close) == "decline") {
      user_.press("?OK");
      user_.answer("&No");
      user_.waitWindow(kClientFormTestForm);
    }
    user_.press("?CANCEL");
    user_.waitReturn();
    EXPECT_EQ(response_, data::RequestCancelled) << close;
    EXPECT_EQ(depth_, 0) << close;
    EXPECT_EQ(value("SELECT COUNT(*) FROM CLIENTES WHERE Id_Cliente = 3"), "1") << close;
  }
}

// A sex stored empty shows as "N" (not specified) and is saved back empty
// unless the person chose one: a save writes only what the person chose.
TEST_F(ClientFormTest, ASexStoredEmptyShowsAsNotSpecifiedAndStaysEmpty) {
  pendingApproval("0", "");
  const testing::RowsKept kept(outside_, "CLIENTES", "Id_Cliente", {2});
  for (const char* chosen : {"", "Masculino"}) {
    SCOPED_TRACE(chosen);
    outside_.execute("UPDATE CLIENTES SET Sexo = '' WHERE Id_Cliente = 2");
    open(data::ChangeRecord, 2);
    user_.waitWindow(kClientFormTestForm);
    EXPECT_EQ(user_.current().find("?CLI:SEXO")->choice, 4) << "No Especif.";
    if (*chosen) user_.press(chosen);
    user_.press("?OK");
    user_.waitReturn();
    EXPECT_EQ(response_, data::RequestCompleted);
    EXPECT_EQ(value("SELECT TRIM(COALESCE(Sexo, '')) FROM CLIENTES WHERE Id_Cliente = 2"), *chosen ? "M" : "");
  }
}

// A delete the relations refuse (client 3 has contracts, vouchers and
// members) is told once, in the system's words, and the client stays.
TEST_F(ClientFormTest, ARefusedDeleteIsToldOnce) {
  pendingApproval("0", "");
  // Without a CUIT, which the save's checks would read first.
  const testing::RowsKept kept(outside_, "CLIENTES", "Id_Cliente", {3});
  outside_.execute("UPDATE CLIENTES SET Cuit = '' WHERE Id_Cliente = 3");
  // A file failure reported by the file manager shows, as the frame's
  // reporter shows it.
  data::FileManager::setReporter([](const data::FileError& error) { runtime::message(error.message()); });
  open(data::DeleteRecord, 3);
  user_.waitWindow(kClientFormTestForm);
  user_.press("?OK");
  user_.answer("&Si");
  std::vector<std::string> told;
  while (user_.messageShowing() || (told.size() < 3 && [&] {
           try {
             user_.current();
           } catch (const std::exception&) {
           }
           return user_.messageShowing();
         }())) {
    told.push_back(user_.message().text);
    user_.answer(user_.message().buttons.front());
  }
  // The first file found naming it is the client table itself: 4 and 5
  // are its members.
  EXPECT_EQ(told, std::vector<std::string>{"No se pudo borrar el registro.|Existen registros relacionados en "
                                           "CLIENTES."});
  if (!user_.returned()) {
    user_.press("?CANCEL");
    if (user_.messageShowing()) user_.answer("&Si");
  }
  user_.waitReturn();
  data::FileManager::setReporter(
      [](const data::FileError& error) { std::cerr << "KANTOVA: " << error.message() << '\n'; });
  EXPECT_EQ(depth_, 0);
  EXPECT_EQ(value("SELECT COUNT(*) FROM CLIENTES WHERE Id_Cliente = 3"), "1");
}

// Closing without "Aceptar" asks only when something was typed in a mode
// that writes; "No" keeps the form with what was typed.
TEST_F(ClientFormTest, ClosingAChangedClientAsksFirst) {
  pendingApproval("0", "");
  const struct {
    runtime::Byte request;
    bool typed;
    bool asks;
  } cases[] = {
      {data::ChangeRecord, true, true},
      {data::ChangeRecord, false, false},
      {data::InsertRecord, true, true},
      {data::DeleteRecord, false, false},
  };
  for (const auto& c : cases) {
    open(c.request, c.request == data::InsertRecord ? 0 : 3);
    user_.waitWindow(kClientFormTestForm);
    if (c.typed) user_.type("?CLI:NOMBRE_FANTASIA", "Otro");
    user_.press("?CANCEL");
    if (c.asks) {
      EXPECT_EQ(user_.message().text, "Se realizaron cambios en el registro.|¿Desea salir sin guardarlos?");
      user_.answer("&No");
      user_.waitWindow(kClientFormTestForm);
      EXPECT_EQ(user_.value("?CLI:NOMBRE_FANTASIA"), "Otro");
      user_.press("?CANCEL");
      user_.answer("&Si");
    }
    user_.waitReturn();
    EXPECT_EQ(response_, data::RequestCancelled) << int(c.request);
  }
  EXPECT_EQ(value("SELECT TRIM(Nombre_Fantasia) FROM CLIENTES WHERE Id_Cliente = 3"), "Richi");
}

// A stored client holds NULLs, and its photo path may name a file that is
// gone, which the opening moves to the standard path. Neither is a change of
// the person's: cancelling an untouched client does not ask and writes
// nothing; a field the person typed still asks.
TEST_F(ClientFormTest, CancellingAnUntouchedClientNeitherAsksNorWrites) {
  pendingApproval("0", "");
  const db::SqlCell demoPhoto = outside_.queryValue("SELECT Foto FROM CLIENTES WHERE Id_Cliente = 3");
  const struct {
    const char* label;
    const char* storedPhoto;  // nullptr: none stored
    bool typed;
    bool asks;
    bool leftReason = false;  // Active, yet a reason and a date of leaving stored.
  } cases[] = {
      {"untouched, no photo", nullptr, false, false},
      {"untouched, photo path moved at opening", "FotoQueNoEsta/3.jpg", false, false},
      {"a field typed", nullptr, true, true},
      {"a field typed, photo path moved at opening", "FotoQueNoEsta/3.jpg", true, true},
      {"untouched, active with a reason of leaving the opening clears", nullptr, false, false, true},
  };
  const db::QueryResult demoState =
      outside_.query("SELECT Activo, Id_Motivo_Est, Fecha_Baja FROM CLIENTES WHERE Id_Cliente = 3");
  ASSERT_EQ(demoState.rows.size(), 1u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    outside_.execute("UPDATE CLIENTES SET Foto = ? WHERE Id_Cliente = 3",
                     {c.storedPhoto ? db::SqlValue::text(c.storedPhoto) : db::SqlValue::null()});
    if (c.leftReason)
      outside_.execute(
          "UPDATE CLIENTES SET Activo = 1, Id_Motivo_Est = 2, Fecha_Baja = '2024-03-01 10:00:00' "
          "WHERE Id_Cliente = 3");
    const db::QueryResult before = outside_.query("SELECT * FROM CLIENTES WHERE Id_Cliente = 3");
    ASSERT_EQ(before.rows.size(), 1u);
    EXPECT_GT(std::count(before.rows[0].begin(), before.rows[0].end(), std::nullopt), 0);
    open(data::ChangeRecord, 3);
    user_.waitWindow(kClientFormTestForm);
    if (c.storedPhoto) {
      EXPECT_NE(user_.value("?CLI:FOTO"), c.storedPhoto);
    }
    if (c.typed) user_.type("?CLI:NOMBRE_FANTASIA", "Otro");
    user_.press("?CANCEL");
    EXPECT_EQ(user_.messageShowing(), c.asks);
    if (user_.messageShowing()) {
      EXPECT_EQ(user_.message().text, "Se realizaron cambios en el registro.|¿Desea salir sin guardarlos?");
      user_.answer("&Si");
    }
    user_.waitReturn();
    EXPECT_EQ(response_, data::RequestCancelled);
    EXPECT_EQ(outside_.query("SELECT * FROM CLIENTES WHERE Id_Cliente = 3").rows, before.rows);
  }
  outside_.execute("UPDATE CLIENTES SET Foto = ? WHERE Id_Cliente = 3",
                   {demoPhoto ? db::SqlValue::text(*demoPhoto) : db::SqlValue::null()});
  std::vector<db::SqlValue> state;
  for (const db::SqlCell& cell : demoState.rows[0])
    state.push_back(cell ? db::SqlValue::text(*cell) : db::SqlValue::null());
  state.push_back(db::SqlValue::integer(3));
  outside_.execute(
      "UPDATE CLIENTES SET Activo = ?, Id_Motivo_Est = ?, Fecha_Baja = ? WHERE Id_Cliente = ?",
      state);
}

// A client type that requires the document makes its entries required: a new
// client of that type without one is not saved.
TEST_F(ClientFormTest, TheClientTypeMakesItsEntriesRequired) {
  pendingApproval("0", "");
  open(data::InsertRecord, 0);
  user_.waitWindow(kClientFormTestForm);
  user_.type("?CLI:APELLIDO:2", "Requerida");
  user_.tab("&3 - Configuración");
  user_.type("?CLI:ID_TIPO_CLI", "4");  // "Empresa": document and address required
  user_.tab("&1 - General");
  // The required codes left empty are looked up first: their pickers
  // (none here) give nothing, and the form stops on the first of them, on
  // its tab, the person's document type before the address.
  user_.press("?OK");
  runtime::WindowSnapshot stopped = user_.waitWindow(kClientFormTestForm);
  EXPECT_EQ(stopped.focus, stopped.find("?CLI:ID_TIPO_DOC")->number);
  user_.type("?CLI:ID_TIPO_DOC", "1");
  user_.press("?OK");
  stopped = user_.waitWindow(kClientFormTestForm);
  const runtime::ControlSnapshot* focused = stopped.find(stopped.focus);
  ASSERT_NE(focused, nullptr);
  EXPECT_TRUE(focused->required) << focused->use;
  EXPECT_TRUE(focused->visible) << focused->use << ": its tab comes to the front";
  user_.press("?CANCEL");
  user_.answer("&Si");
  user_.waitReturn();
  EXPECT_EQ(response_, data::RequestCancelled);
  EXPECT_EQ(value("SELECT COUNT(*) FROM CLIENTES WHERE Apellido = 'Requerida'"), "0");
}

// What the opening shows by the installation's parameters: the age beside
// the birth date, the street in parts, the last paid instalment, the F3
// hint of the date entries, and the lists' row height kept for later windows.
TEST_F(ClientFormTest, TheOpeningShowsWhatTheInstallationAsks) {
  const struct {
    const char* name;
    const char* families;
    const char* streetInParts;
    const char* rowHeight;
    bool instalment;
    bool parts;
  } cases[] = {
      {"nothing asked", "", "0", "0", false, false},
      {"instalments, street in parts, taller rows", "CUOTAS", "1", "14", true, true},
  };
  const std::string age = data::FORMULA_EDAD(std::to_string(runtime::dateFromYmd(1975, 6, 14)));
  pendingApproval("0", "");
  for (const auto& c : cases) {
    outside_.execute("UPDATE XPARAMETROS SET ValorString = ? WHERE IdParametro = 'Fam_CuotasSoc'",
                     {db::SqlValue::text(c.families)});
    outside_.execute("UPDATE XPARAMETROS SET ValorInteger = ? WHERE IdParametro = 'Cli_Calle_Desc'",
                     {db::SqlValue::integer(std::stoll(c.streetInParts))});
    outside_.execute("UPDATE XPARAMETROS SET ValorInteger = ? WHERE IdParametro = 'Browse_Alto_Fila'",
                     {db::SqlValue::integer(std::stoll(c.rowHeight))});
    ASSERT_EQ(frame::XPARAM.Load(), 0);
    open(data::ChangeRecord, 3, [] { data::GLO.BROWSEALTOFILA = 0; });
    user_.waitWindow(kClientFormTestForm);
    EXPECT_EQ(user_.value("?LOC:EDAD"), age) << c.name;
    EXPECT_NE(user_.current().find("?CLI:FECHA_NAC_D")->tip.find("Presione F3 para ver el calendario."),
              std::string::npos)
        << c.name;
    EXPECT_EQ(user_.current().find("?ULTCUOTA")->visible, c.instalment) << c.name;
    EXPECT_EQ(user_.current().find("?CLI:ULT_CUOTA_PAGA_D")->visible, c.instalment) << c.name;
    user_.tab("&2) Domicilios");
    EXPECT_EQ(user_.current().find("?CLI:CALLE_DESCRIP")->visible, c.parts) << c.name;
    EXPECT_EQ(user_.current().find("?CLI:DIRECCION")->visible, !c.parts) << c.name;
    user_.press("?CANCEL");
    user_.waitReturn();
    EXPECT_EQ(rowHeight_, std::stol(c.rowHeight)) << c.name;
  }
}

// Every code the opened client holds shows its description beside it, on
// whatever tab it stands: the document type, the holder, the address, the
// type, the state, the promoter and the tax category.
TEST_F(ClientFormTest, TheOpeningShowsTheDescriptionOfEveryCode) {
  outside_.execute("UPDATE CLIENTES SET Id_Provincia = 'BA', Id_Localidad = 1, Id_Tipo_Cli = 3 WHERE Id_Cliente = 4");
  pendingApproval("0", "");
  const std::string holder = value("SELECT TRIM(Razon_Social) FROM CLIENTES WHERE Id_Cliente = 3");
  open(data::ChangeRecord, 4);
  user_.waitWindow(kClientFormTestForm);
  const struct {
    const char* code;
    const char* description;
    std::string shown;
  } cases[] = {
      {"?CLI:ID_TIPO_DOC", "?DOCTIP:DESCRIPCION", "DNI"},
      {"?CLI:ID_CLIENTE_REF", "?CLI2:RAZON_SOCIAL", holder},
      {"?CLI:ID_PAIS", "?PAI:DESCRIPCION", "Argentina"},
      {"?CLI:ID_PROVINCIA", "?PROV:DESCRIPCION", "Buenos Aires"},
      {"?CLI:ID_LOCALIDAD", "?LOC:DESCRIPCION", "La Plata"},
      {"?CLI:ID_TIPO_CLI", "?CLIT:DESCRIPCION", "Socio Vitalicio"},
      {"?CLI:ID_ESTADO_CLIENTE", "?CLIEST:DESCRIPCION", "Al Día"},
      {"?CLI:ID_PROMOTOR", "?CLIPR:DESCRIPCION", "Promoción Verano"},
      {"?CLI:ID_IVA", "?IVA:DESCRIPCION", "Consumidor Final"},
  };
  for (const auto& c : cases) {
    EXPECT_NE(user_.value(c.code), "") << c.code;
    EXPECT_EQ(user_.value(c.description), c.shown) << c.code;
  }
  user_.press("?CANCEL");
  user_.waitReturn();
  outside_.execute("UPDATE CLIENTES SET Id_Provincia = 'CAP', Id_Localidad = 9, Id_Tipo_Cli = 2 WHERE Id_Cliente = 4");
}

// The codes the form's lists and its own fields look up as it opens are
// read once each between the opening's writes (the sellers list and the
// seller field, the contacts' reasons, the branches' empty port, carrier
// and zone, the withholding types), each list shows what is stored, and a
// change made between two openings shows in the second.
TEST_F(ClientFormTest, TheOpeningReadsEachCodeOnceAndShowsWhatIsStored) {
  const auto clearLog = [] { db::ThreadConnection::get().statementLog().clear(); };
  const auto openingLog = [this] {
    std::vector<db::StatementLogEntry> log;
    user_.runOnHost([&log] { log = db::ThreadConnection::get().statementLog().entries(); });
    return log;
  };
  const auto shows = [this](const char* list, const std::string& code, const std::string& description) {
    const runtime::WindowSnapshot shown = user_.current();
    for (const std::vector<std::string>& row : shown.find(list)->cells)
      if (!row.empty() && row[0] == code && std::find(row.begin(), row.end(), description) != row.end()) return true;
    return false;
  };
  pendingApproval("0", "");
  // The client's seller is in its sellers list too.
  const std::string code = value("SELECT FIRST 1 TRIM(Id_Vendedor) FROM VENDEDORES ORDER BY Id_Vendedor");
  const std::string seller = value("SELECT TRIM(Descripcion) FROM VENDEDORES WHERE Id_Vendedor = '" + code + "'");
  const db::SqlParams sellerCode{db::SqlValue::text(code)};
  const db::QueryResult sellersBefore = outside_.query("SELECT Id_Vendedor FROM CLIENTES_VEND WHERE Id_Cliente = 3");
  outside_.execute("DELETE FROM CLIENTES_VEND WHERE Id_Cliente = 3");
  outside_.execute("INSERT INTO CLIENTES_VEND (Id_Cliente, Id_Vendedor) VALUES (3, ?)", sellerCode);
  const std::string clientSeller = value("SELECT COALESCE(Id_Vendedor, '') FROM CLIENTES WHERE Id_Cliente = 3");
  outside_.execute("UPDATE CLIENTES SET Id_Vendedor = ? WHERE Id_Cliente = 3", sellerCode);
  open(data::ChangeRecord, 3, {}, clearLog);
  user_.waitWindow(kClientFormTestForm);
  const std::vector<db::StatementLogEntry> log = openingLog();

  // No read repeats one made since the last statement that is not a read.
  std::vector<std::string> since;
  for (const db::StatementLogEntry& entry : log) {
    if (entry.callerSql.rfind("SELECT", 0) != 0) {
      since.clear();
      continue;
    }
    std::string read = entry.sentSql;
    for (const std::string& param : entry.params) read += " | " + param;
    EXPECT_EQ(std::count(since.begin(), since.end(), read), 0) << read;
    since.push_back(read);
  }
  const struct {
    const char* table;
    std::string key;
  } lookups[] = {
      {"FROM VENDEDORES WHERE", "'" + code + "'"},
      {"FROM TAB_MOTIVOS_EST WHERE", "0"},
      {"FROM TAB_PUERTOS WHERE", "''"},
      {"FROM TAB_ZONAS WHERE", "''"},
  };
  for (const auto& lookup : lookups) {
    const auto sent = std::count_if(log.begin(), log.end(), [&lookup](const db::StatementLogEntry& entry) {
      return entry.sentSql.find(lookup.table) != std::string::npos && entry.params.size() == 1 &&
             entry.params[0] == lookup.key;
    });
    EXPECT_EQ(sent, 1) << lookup.table << " " << lookup.key;
  }
  EXPECT_TRUE(shows("?CHILDLIST:6", code, seller)) << code << " " << seller;
  user_.press("?CANCEL");
  user_.waitReturn();

  outside_.execute("UPDATE VENDEDORES SET Descripcion = 'Vendedora Nueva' WHERE Id_Vendedor = ?", sellerCode);
  open(data::ChangeRecord, 3);
  user_.waitWindow(kClientFormTestForm);
  EXPECT_TRUE(shows("?CHILDLIST:6", code, "Vendedora Nueva"));
  user_.press("?CANCEL");
  user_.waitReturn();
  outside_.execute("UPDATE VENDEDORES SET Descripcion = ? WHERE Id_Vendedor = ?",
                   {db::SqlValue::text(seller), db::SqlValue::text(code)});
  outside_.execute("DELETE FROM CLIENTES_VEND WHERE Id_Cliente = 3");
  for (const db::SqlRow& row : sellersBefore.rows)
    outside_.execute("INSERT INTO CLIENTES_VEND (Id_Cliente, Id_Vendedor) VALUES (3, ?)",
                     {db::SqlValue::text(row[0].value_or(""))});
  outside_.execute("UPDATE CLIENTES SET Id_Vendedor = ? WHERE Id_Cliente = 3", {db::SqlValue::text(clientSeller)});
}

// While the birth date or its calendar button has the focus, the status bar
// tells that F3 opens the calendar; leaving them brings back the form's mode.
TEST_F(ClientFormTest, TheStatusBarTellsOfTheCalendarKeyOnTheBirthDate) {
  pendingApproval("0", "");
  open(data::ChangeRecord, 3);
  user_.waitWindow(kClientFormTestForm);
  const struct {
    const char* step;
    std::function<void()> act;
    const char* status;
  } steps[] = {
      {"the birth date", [this] { user_.caret("?CLI:FECHA_NAC_D", 1); }, "Presione F3 para ver el calendario."},
      {"its calendar button", [this] { user_.key("Tab"); }, "Presione F3 para ver el calendario."},
      {"the nickname", [this] { user_.caret("?CLI:NOMBRE_FANTASIA", 1); }, "Cambiando un Registro"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.step);
    step.act();
    const runtime::WindowSnapshot shown = user_.current();
    ASSERT_FALSE(shown.status.empty());
    EXPECT_EQ(shown.status[0], step.status);
  }
  EXPECT_EQ(user_.current().focus, user_.current().find("?CLI:NOMBRE_FANTASIA")->number);
  user_.press("?CANCEL");
  user_.waitReturn();
}

// The birth date: a calendar closed without a day keeps it, a date typed
// gives the age at once, and the date typed is the one saved.
TEST_F(ClientFormTest, TheBirthDateKeepsItsValueThroughAClosedCalendarAndGivesTheAge) {
  const std::string stored = value("SELECT CAST(Fecha_Nac AS VARCHAR(24)) FROM CLIENTES WHERE Id_Cliente = 3");
  pendingApproval("0", "");
  open(data::ChangeRecord, 3);
  user_.waitWindow(kClientFormTestForm);
  const std::string before = user_.value("?CLI:FECHA_NAC_D");
  ASSERT_FALSE(before.empty());
  user_.press("?CALE:FNACI");
  user_.waitWindow("Calendario");
  user_.key("Esc");
  user_.waitWindow(kClientFormTestForm);
  EXPECT_EQ(user_.value("?CLI:FECHA_NAC_D"), before);
  user_.type("?CLI:FECHA_NAC_D", "01/02/2000");
  EXPECT_EQ(user_.value("?LOC:EDAD"), data::FORMULA_EDAD(std::to_string(runtime::dateFromYmd(2000, 2, 1))));
  // The test client's CUIT has a wrong check digit; a right one lets it save.
  user_.tab("&3 - Configuración");
  user_.type("?CLI:CUIT", "20-20123456-6");
  user_.press("?OK");
  user_.waitReturn();
  EXPECT_EQ(response_, data::RequestCompleted);
  EXPECT_EQ(value("SELECT CAST(Fecha_Nac AS DATE) FROM CLIENTES WHERE Id_Cliente = 3"), "2000-02-01");
  outside_.execute("UPDATE CLIENTES SET Fecha_Nac = ? WHERE Id_Cliente = 3", {db::SqlValue::text(stored)});
}

// The history key in a control puts back the value its field had when the
// form opened.
TEST_F(ClientFormTest, TheHistoryKeyPutsBackTheValueAtOpen) {
  pendingApproval("0", "");
  open(data::ChangeRecord, 3);
  user_.waitWindow(kClientFormTestForm);
  user_.type("?CLI:NOMBRE_FANTASIA", "Otro");
  user_.key("Ctrl+Quote");
  EXPECT_EQ(user_.value("?CLI:NOMBRE_FANTASIA"), "Richi");
  user_.tab("&5 - Cobranza");
  user_.type("?CLI:TAR_NRO", "4509");
  user_.key("Ctrl+Quote");
  EXPECT_EQ(user_.value("?CLI:TAR_NRO"), "");
  user_.press("?CANCEL");
  user_.waitReturn();
  EXPECT_EQ(response_, data::RequestCancelled);
}

// A payment condition of automatic debit needs the whole card: a client
// holding one without card data is not saved.
TEST_F(ClientFormTest, APaymentByDebitNeedsTheCardData) {
  // The demo's CUIT has a wrong check digit; a right one lets the save reach
  // the card's check. Client 3 goes back as it was.
  const testing::RowsKept client(outside_, "CLIENTES", "Id_Cliente", {3});
  outside_.execute("UPDATE CLIENTES SET Cuit = '' WHERE Id_Cliente = 3");
  outside_.execute("UPDATE OR INSERT INTO CBTES_COND_PAGO (Id_Cond_Pago, Descripcion, Plazo_Venc, Activo, "
                   "Flag_Tarjeta) VALUES (902, 'Débito automático', 0, 1, 1) MATCHING (Id_Cond_Pago)");
  outside_.execute("UPDATE CLIENTES SET Id_Cond_Pago = 902 WHERE Id_Cliente = 3");
  pendingApproval("0", "");
  open(data::ChangeRecord, 3);
  user_.waitWindow(kClientFormTestForm);
  user_.press("?OK");
  const runtime::MessageRequest message = user_.message();
  EXPECT_EQ(message.text, "Debe configurar los datos de la tarjeta de crédito.");
  EXPECT_EQ(message.title, "Atención, Error al Agregar");
  user_.answer("&Aceptar");
  user_.waitWindow(kClientFormTestForm);
  user_.press("?CANCEL");
  user_.waitReturn();
  EXPECT_EQ(response_, data::RequestCancelled);
}

// A new client of a holder is offered the holder's phones and then its
// address; each answer decides its own part.
TEST_F(ClientFormTest, ANewClientOfAHolderMayCopyItsPhonesAndAddress) {
  pendingApproval("0", "");
  const struct {
    const char* phones;
    const char* address;
    const char* telefono;
    const char* direccion;
  } cases[] = {
      {"&Si", "&No", "011 4781-1111", ""},
      {"&No", "&Si", "", "Av. Cabildo 2450"},
  };
  for (const auto& c : cases) {
    open(data::InsertRecord, 0, [] {
      data::GLO.EVENTO = 69;
      data::GLO.ID_CLIENTE = 3;
    });
    runtime::MessageRequest question = user_.message();
    EXPECT_EQ(question.text, "¿ Desea copiar los telefonos desde el Cliente Referenciado ?");
    EXPECT_EQ(question.title, "Copiado de Datos");
    user_.answer(c.phones);
    question = user_.message();
    EXPECT_EQ(question.text, "¿ Desea copiar el domicilio desde el Cliente Referenciado ?");
    user_.answer(c.address);
    user_.waitWindow(kClientFormTestForm);
    EXPECT_EQ(user_.value("?CLI:ID_CLIENTE_REF"), "3");
    user_.tab("&4 - Tel. / E-mails");
    EXPECT_EQ(user_.value("?CLI:TELEFONO"), c.telefono) << c.phones;
    user_.tab("&2) Domicilios");
    EXPECT_EQ(user_.value("?CLI:DIRECCION"), c.direccion) << c.address;
    user_.press("?CANCEL");
    user_.answer("&Si");
    user_.waitReturn();
  }
}

// The debit card's number is checked before the client is written: a number
// that does not suit the card is refused with the check's reason and the form
// stays open; one that suits it is stored.
TEST_F(ClientFormTest, TheDebitCardNumberIsCheckedBeforeSaving) {
  pendingApproval("0", "");
  open(data::ChangeRecord, 3);
  user_.waitWindow(kClientFormTestForm);
  user_.tab("&3 - Configuración");
  user_.type("?CLI:CUIT", "20-20123456-6");
  user_.tab("&5 - Cobranza");
  user_.type("?CLI:ID_TARJETA", "VISA");
  const struct {
    const char* number;
    const char* refusal;
  } refused[] = {{"123", "Error en la cantidad de dígitos."}, {"4509000000001234", "Nro. de tarjeta inválido."}};
  for (const auto& one : refused) {
    user_.type("?CLI:TAR_NRO", one.number);
    user_.press("?OK");
    const runtime::MessageRequest refusal = user_.message();
    EXPECT_EQ(refusal.text, one.refusal) << one.number;
    EXPECT_EQ(refusal.title, "Validación de N° de Tarjeta / CBU") << one.number;
    user_.answer("&Aceptar");
    user_.waitWindow(kClientFormTestForm);
    EXPECT_EQ(value("SELECT COALESCE(TRIM(Tar_Nro), '') FROM CLIENTES WHERE Id_Cliente = 3"), "") << one.number;
  }
  user_.type("?CLI:TAR_NRO", "4509000000001238");
  user_.press("?OK");
  user_.waitReturn();
  EXPECT_EQ(response_, data::RequestCompleted);
  EXPECT_EQ(value("SELECT TRIM(Id_Tarjeta) || '|' || TRIM(Tar_Nro) FROM CLIENTES WHERE Id_Cliente = 3"),
            "VISA|4509000000001238");
  outside_.execute("UPDATE CLIENTES SET Id_Tarjeta = NULL, Tar_Nro = NULL WHERE Id_Cliente = 3");
}

// The automatic debit's dates follow the card and the client's state: a card
// given to an active client starts today and ends no more, a card taken
// away ends today, and a client deactivated with a card loses it today.
TEST_F(ClientFormTest, TheAutomaticDebitFollowsTheCardAndTheClient) {
  pendingApproval("0", "");
  // A client of its own: its deactivation ends no other test's contracts.
  outside_.execute("INSERT INTO CLIENTES (Id_Cliente, Tipo_Persona, Razon_Social, Apellido, Nombre, Sexo, Id_Tipo_Doc, "
                   "Doc_Nro, Id_Iva, Id_Tipo_Cli, Activo, Mercado) VALUES (950, 'F', 'Debito, Dora', 'Debito', "
                   "'Dora', 'F', '1', 30950950, 'CF', 1, 1, 'I')");
  const std::string today = value("SELECT CAST(CURRENT_DATE AS VARCHAR(10)) FROM RDB$DATABASE");
  const auto debit = [this] {
    return value("SELECT COALESCE(TRIM(Id_Tarjeta), '') || '|' || COALESCE(CAST(CAST(Tar_Fecha_Alta_D AS DATE) AS "
                 "VARCHAR(10)), 'NULL') || '|' || COALESCE(CAST(CAST(Tar_Fecha_Baja_D AS DATE) AS VARCHAR(10)), "
                 "'NULL') || '|' || Activo FROM CLIENTES WHERE Id_Cliente = 950");
  };
  const struct {
    const char* name;
    const char* before;  // the debit as stored before the change
    std::function<void(runtime::ScriptedUser&)> change;
    std::string after;
  } cases[] = {
      {"a card given", "Id_Tarjeta = NULL, Tar_Fecha_Alta_D = NULL, Tar_Fecha_Baja_D = '2020-01-01'",
       [](runtime::ScriptedUser& user) {
         user.tab("&5 - Cobranza");
         user.type("?CLI:ID_TARJETA", "VISA");
         user.type("?CLI:TAR_NRO", "4509000000001238");
       },
       "VISA|" + today + "|NULL|1"},
      {"a card taken away", "Id_Tarjeta = 'VISA', Tar_Nro = '4509000000001238', Tar_Fecha_Alta_D = '2020-01-01', "
                            "Tar_Fecha_Baja_D = NULL",
       [](runtime::ScriptedUser& user) {
         user.tab("&5 - Cobranza");
         user.type("?CLI:ID_TARJETA", "");
       },
       "|2020-01-01|" + today + "|1"},
      {"a client deactivated", "Id_Tarjeta = 'VISA', Tar_Nro = '4509000000001238', Tar_Fecha_Alta_D = '2020-01-01', "
                               "Tar_Fecha_Baja_D = NULL",
       [](runtime::ScriptedUser& user) {
         user.check("?CLI:ACTIVO", false);
         user.type("?CLI:ID_MOTIVO_EST", "1");
       },
       "|2020-01-01|" + today + "|0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    outside_.execute(std::string("UPDATE CLIENTES SET ") + c.before + " WHERE Id_Cliente = 950");
    open(data::ChangeRecord, 950);
    user_.waitWindow(kClientFormTestForm);
    c.change(user_);
    user_.press("?OK");
    while (user_.messageShowing()) user_.answer("&No");
    user_.waitReturn();
    ASSERT_EQ(response_, data::RequestCompleted);
    EXPECT_EQ(debit(), c.after);
  }
  outside_.execute("DELETE FROM CLIENTES_HIST WHERE Id_Cliente = 950");
  outside_.execute("DELETE FROM CLIENTES WHERE Id_Cliente = 950");
}

// Reaching the card holder's name with a card chosen and no holder proposes
// the client's first name and surname.
TEST_F(ClientFormTest, TheCardHolderIsProposedFromTheNames) {
  pendingApproval("0", "");
  open(data::ChangeRecord, 3);
  user_.waitWindow(kClientFormTestForm);
  user_.tab("&5 - Cobranza");
  user_.type("?CLI:ID_TARJETA", "VISA");
  user_.type("?CLI:ID_BANCO", "7");
  user_.key("Tab");
  user_.key("Tab");
  EXPECT_EQ(user_.value("?CLI:TAR_TITULAR"), "Ricardo Gómez");
  user_.press("?CANCEL");
  user_.answer("&Si");
  user_.waitReturn();
}

// The change history lists the client's own changes, and only those.
TEST_F(ClientFormTest, TheChangeHistoryListsTheClientsChanges) {
  pendingApproval("0", "");
  for (runtime::Long client : {3, 2}) {
    const std::string count =
        value("SELECT COUNT(*) FROM CLIENTES_HIST WHERE Id_Cliente = " + std::to_string(client));
    open(data::ChangeRecord, client);
    user_.waitWindow(kClientFormTestForm);
    user_.tab("&H) Historial Cambios");
    EXPECT_EQ(std::to_string(user_.rows("?LIST")), count) << client;
    if (count != "0") {
      EXPECT_EQ(user_.current().find("?LIST")->headers.front(), "Item");
      EXPECT_EQ(user_.cell(1, 1, "?LIST"),
                value("SELECT MIN(Item) FROM CLIENTES_HIST WHERE Id_Cliente = " + std::to_string(client) +
                      " AND Fecha = (SELECT MIN(Fecha) FROM CLIENTES_HIST WHERE Id_Cliente = " +
                      std::to_string(client) + ")"));
    }
    user_.press("?CANCEL");
    if (user_.messageShowing()) ADD_FAILURE() << user_.message().text;
    
    user_.waitReturn();
  }
}

// A seller typed in its list is stored with Enter and the form stays open;
// closing without saving then asks, and nothing reaches the database.
TEST_F(ClientFormTest, ARowTypedInAListIsStoredWithEnterAndAsksBeforeClosing) {
  pendingApproval("0", "");
  const std::string stored = value("SELECT COUNT(*) FROM CLIENTES_VEND WHERE Id_Cliente = 3");
  open(data::ChangeRecord, 3);
  user_.waitWindow(kClientFormTestForm);
  const int shown = user_.rows("?CHILDLIST:6");
  EXPECT_EQ(std::to_string(shown), stored);
  user_.tab("&V) Vendedores");
  user_.press("?INSERTCHILDBUTTON:6");
  user_.type("?EIP_1", "12");
  user_.key("Enter");
  EXPECT_FALSE(user_.returned());
  EXPECT_EQ(user_.rows("?CHILDLIST:6"), shown + 1);
  user_.press("?CANCEL");
  EXPECT_EQ(user_.message().text, "Se realizaron cambios en el registro.|¿Desea salir sin guardarlos?");
  user_.answer("&Si");
  user_.waitReturn();
  EXPECT_EQ(response_, data::RequestCancelled);
  EXPECT_EQ(value("SELECT COUNT(*) FROM CLIENTES_VEND WHERE Id_Cliente = 3"), stored);
}

// An exclusion typed without its first date, which its key needs, is named
// at its row before anything is written; given the date, the client saves.
TEST_F(ClientFormTest, AnExclusionWithoutItsFirstDateIsNamedAndNothingIsWritten) {
  pendingApproval("0", "");
  const std::string stored = value("SELECT COUNT(*) FROM CLIENTES_RETEN_EXCLUSIONES WHERE Id_Cliente = 3");
  // Without a CUIT, which the save's checks would read first.
  const testing::RowsKept kept(outside_, "CLIENTES", "Id_Cliente", {3});
  outside_.execute("UPDATE CLIENTES SET Cuit = '' WHERE Id_Cliente = 3");
  open(data::ChangeRecord, 3);
  user_.waitWindow(kClientFormTestForm);
  user_.tab("&6 - Percepciones/Retenciones");
  const int shown = user_.rows("?CHILDLIST:7");
  user_.press("?INSERTCHILDBUTTON:7");
  user_.type("?EIP_1", "SUSS");
  user_.key("Enter");
  user_.press("?OK");
  const runtime::MessageRequest told = user_.message();
  EXPECT_EQ(told.text, "Debe indicar la fecha Desde de la exclusión SUSS (fila " + std::to_string(shown + 1) + ").");
  EXPECT_EQ(told.title, "Error");
  user_.answer("&Aceptar");
  EXPECT_FALSE(user_.messageShowing());
  EXPECT_FALSE(user_.returned());
  user_.press("?CANCEL");
  if (user_.messageShowing()) user_.answer("&Si");
  user_.waitReturn();
  EXPECT_EQ(depth_, 0);
  EXPECT_EQ(value("SELECT COUNT(*) FROM CLIENTES_RETEN_EXCLUSIONES WHERE Id_Cliente = 3"), stored);
}

// A contact is removed only after a question; a row of another list goes at
// once. Nothing reaches the database before the form is saved.
TEST_F(ClientFormTest, OnlyAContactAsksBeforeItIsRemoved) {
  pendingApproval("0", "");
  const struct {
    const char* tab;
    const char* list;
    const char* button;
    const char* table;
    bool asks;
  } cases[] = {
      {"&8 - Contactos", "?CHILDLIST:4", "?DELETECHILDBUTTON:4", "CLIENTES_ADHERENTES", true},
      {"&7 - Sucursales / Dir. de Entrega", "?CHILDLIST:2", "?DELETECHILDBUTTON:2", "CLIENTES_SUC", false},
  };
  open(data::ChangeRecord, 3);
  user_.waitWindow(kClientFormTestForm);
  for (const auto& c : cases) {
    const std::string stored = value(std::string("SELECT COUNT(*) FROM ") + c.table + " WHERE Id_Cliente = 3");
    user_.tab(c.tab);
    const int shown = user_.rows(c.list);
    ASSERT_EQ(std::to_string(shown), stored) << c.table;
    user_.row(1, c.list);
    user_.press(c.button);
    if (c.asks) {
      const runtime::MessageRequest question = user_.message();
      EXPECT_EQ(question.text, "¿Esta seguro que desea borrar el registro seleccionado?");
      EXPECT_EQ(question.title, "Confirmación de Borrado");
      user_.answer("&Si");
      user_.waitWindow(kClientFormTestForm);
    }
    EXPECT_FALSE(user_.messageShowing()) << c.table;
    EXPECT_EQ(user_.rows(c.list), shown - 1) << c.table;
  }
  user_.press("?CANCEL");
  user_.answer("&Si");
  user_.waitReturn();
  EXPECT_EQ(value("SELECT COUNT(*) FROM CLIENTES_ADHERENTES WHERE Id_Cliente = 3"), "3");
  EXPECT_EQ(value("SELECT COUNT(*) FROM CLIENTES_SUC WHERE Id_Cliente = 3"), "3");
}

// How often the stand-in carrier picker was opened; it always cancels.
std::atomic<int> carrierPickerRuns{0};

std::string standInCarrierPicker(const runtime::ExportArgs&) {
  ++carrierPickerRuns;
  data::GlobalResponse = data::RequestCancelled;
  return {};
}

// A branch changed in place is stored with Enter when it has no carrier (0)
// or a known one; only a number that no provider has opens the carrier
// picker, and after a cancel the carrier cell stays open until Esc.
TEST_F(ClientFormTest, ABranchRowNeedsNoCarrierToBeStored) {
  pendingApproval("0", "");
  const std::string stored = value(
      "SELECT COALESCE(CAST(Id_Transporte AS VARCHAR(12)), 'NULL') FROM CLIENTES_SUC WHERE Id_Cliente = 3 AND Nro = 1");
  const std::string known = value("SELECT MIN(Id_Proveedor) FROM PROVEEDORES");
  const std::string unknown = value("SELECT MAX(Id_Proveedor) + 1 FROM PROVEEDORES");
  const struct {
    std::string carrier;
    bool asks;
  } cases[] = {{"0", false}, {known, false}, {unknown, true}};
  runtime::ExportTable carriers;
  carriers.add("PROVEEDORES2:ELEGIR@F", standInCarrierPicker);
  runtime::DynamicCall::setOwnTable(&carriers);
  for (const auto& c : cases) {
    carrierPickerRuns = 0;
    outside_.execute("UPDATE CLIENTES_SUC SET Id_Transporte = " + c.carrier + " WHERE Id_Cliente = 3 AND Nro = 1");
    open(data::ChangeRecord, 3);
    user_.waitWindow(kClientFormTestForm);
    user_.tab("&7 - Sucursales / Dir. de Entrega");
    const std::string postcode = user_.cell(1, 10, "?CHILDLIST:2");
    user_.row(1, "?CHILDLIST:2");
    user_.press("?CHANGECHILDBUTTON:2");
    EXPECT_EQ(user_.value("?EIP_21"), c.carrier);
    user_.type("?EIP_10", "X9999");
    user_.key("Enter");
    EXPECT_EQ(carrierPickerRuns, c.asks ? 1 : 0) << c.carrier;
    EXPECT_EQ(user_.current().find("?EIP_21") != nullptr, c.asks) << c.carrier << ": the carrier cell is open";
    if (c.asks) user_.key("Esc");
    EXPECT_EQ(user_.current().find("?EIP_21"), nullptr) << c.carrier;
    EXPECT_EQ(user_.cell(1, 10, "?CHILDLIST:2"), c.asks ? postcode : std::string("X9999")) << c.carrier;
    user_.press("?CANCEL");
    if (user_.messageShowing()) user_.answer("&Si");
    user_.waitReturn();
  }
  runtime::DynamicCall::setOwnTable(nullptr);
  outside_.execute("UPDATE CLIENTES_SUC SET Id_Transporte = " + stored + " WHERE Id_Cliente = 3 AND Nro = 1");
}

// A text as long as its column holds reaches the database whole; a longer
// one, or letters in a number, is refused in its cell with the beep and the
// row keeps what it had.
TEST_F(ClientFormTest, TheChildListsStoreTextsAsLongAsTheirColumnsAndRefuseLonger) {
  pendingApproval("0", "");
  const struct {
    const char* tab;
    int list;
    int column;
    std::string typed;
    bool accepted;
  } cases[] = {
      {"&7 - Sucursales / Dir. de Entrega", 2, 3, std::string(300, 'T'), true},
      {"&7 - Sucursales / Dir. de Entrega", 2, 3, std::string(301, 'U'), false},
      {"&7 - Sucursales / Dir. de Entrega", 2, 4, std::string(300, 'F'), true},
      {"&7 - Sucursales / Dir. de Entrega", 2, 7, std::string(50, 'P'), true},
      // The neighbourhood takes thirty characters, though its column is wider.
      {"&7 - Sucursales / Dir. de Entrega", 2, 9, std::string(31, 'b'), false},
      {"&7 - Sucursales / Dir. de Entrega", 2, 9, std::string(30, 'B'), true},
      {"&7 - Sucursales / Dir. de Entrega", 2, 23, std::string(2000, 'o'), true},
      {"&7 - Sucursales / Dir. de Entrega", 2, 23, std::string(2001, 'x'), false},
      {"&7 - Sucursales / Dir. de Entrega", 2, 6, "12ab", false},
      {"&7 - Sucursales / Dir. de Entrega", 2, 6, "1234", true},
      {"&6 - Percepciones/Retenciones", 7, 5, std::string(10000, 'n'), true},
      {"&6 - Percepciones/Retenciones", 7, 5, std::string(10001, 'm'), false},
  };
  // The rows as the other tests know them, put back at the end.
  const char* const kBranch = "WHERE Id_Cliente = 3 AND Nro = (SELECT MIN(Nro) FROM CLIENTES_SUC WHERE Id_Cliente = 3)";
  const db::QueryResult branch = outside_.query(
      std::string("SELECT Telefono, Fax, Dir_Entrega_Piso, Observacion, Dir_Entrega_Numero, Dir_Entrega_Barrio "
                  "FROM CLIENTES_SUC ") + kBranch);
  // What the save checks of client 3 besides these lists is made to pass:
  // a CUIT with its check digit, and a row in the exclusions' list. What the
  // tests before left is put back at the end.
  const std::string cuit = value("SELECT Cuit FROM CLIENTES WHERE Id_Cliente = 3");
  outside_.execute("UPDATE CLIENTES SET Cuit = '' WHERE Id_Cliente = 3");
  const bool ownExclusion = value("SELECT COUNT(*) FROM CLIENTES_RETEN_EXCLUSIONES WHERE Id_Cliente = 3") == "0";
  if (ownExclusion)
    outside_.execute(
        "INSERT INTO CLIENTES_RETEN_EXCLUSIONES (Id_Cliente, Id_Tipo_Reten, Fecha_Desde_D, Fecha_Hasta_D, Nota) "
        "VALUES (3, 'PIVA', '2026-01-01', '2026-12-31', 'Certificado')");
  const std::string note = value("SELECT Nota FROM CLIENTES_RETEN_EXCLUSIONES WHERE Id_Cliente = 3");
  ASSERT_EQ(branch.rows.size(), 1u);
  open(data::ChangeRecord, 3);
  user_.waitWindow(kClientFormTestForm);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.list) + "/" + std::to_string(c.column) + " " + std::to_string(c.typed.size()));
    const std::string list = "?CHILDLIST:" + std::to_string(c.list);
    const std::string cell = "?EIP_" + std::to_string(c.column);
    user_.tab(c.tab);
    user_.row(1, list);
    user_.press("?CHANGECHILDBUTTON:" + std::to_string(c.list));
    ASSERT_NE(user_.current().find(cell), nullptr);
    const std::size_t beeps = user_.sounds().size();
    user_.type(cell, c.typed);
    EXPECT_EQ(user_.sounds().size(), beeps + (c.accepted ? 0 : 1));
    user_.key(c.accepted ? "Enter" : "Esc");
    EXPECT_EQ(user_.current().find(cell), nullptr);
  }
  user_.press("?OK");
  user_.waitReturn();
  ASSERT_EQ(response_, data::RequestCompleted);
  EXPECT_EQ(value("SELECT CHAR_LENGTH(Telefono) || '/' || CHAR_LENGTH(Fax) || '/' || CHAR_LENGTH(Dir_Entrega_Piso) || "
                  "'/' || CHAR_LENGTH(Observacion) || '/' || Dir_Entrega_Numero || '/' || SUBSTRING(Telefono FROM 1 FOR 1) "
                  "|| '/' || Dir_Entrega_Barrio "
                  "FROM CLIENTES_SUC WHERE Id_Cliente = 3 AND Nro = (SELECT MIN(Nro) FROM CLIENTES_SUC WHERE Id_Cliente = 3)"),
            "300/300/50/2000/1234/T/" + std::string(30, 'B'));
  EXPECT_EQ(value("SELECT CHAR_LENGTH(Nota) || '/' || CAST(SUBSTRING(Nota FROM 1 FOR 1) AS VARCHAR(1)) "
                  "FROM CLIENTES_RETEN_EXCLUSIONES "
                  "WHERE Id_Cliente = 3"),
            "10000/n");

  auto cell = [](const db::SqlCell& v) { return v ? db::SqlValue::text(*v) : db::SqlValue::null(); };
  const db::SqlRow& was = branch.rows[0];
  outside_.execute(std::string("UPDATE CLIENTES_SUC SET Telefono = ?, Fax = ?, Dir_Entrega_Piso = ?, Observacion = ?, "
                               "Dir_Entrega_Numero = ?, Dir_Entrega_Barrio = ? ") + kBranch,
                   {cell(was[0]), cell(was[1]), cell(was[2]), cell(was[3]), cell(was[4]), cell(was[5])});
  outside_.execute("UPDATE CLIENTES_RETEN_EXCLUSIONES SET Nota = ? WHERE Id_Cliente = 3", {db::SqlValue::text(note)});
  if (ownExclusion)
    outside_.execute("DELETE FROM CLIENTES_RETEN_EXCLUSIONES WHERE Id_Cliente = 3");
  outside_.execute("UPDATE CLIENTES SET Cuit = ? WHERE Id_Cliente = 3", {db::SqlValue::text(cuit)});
}

// A code typed in a list's cell is stored as its table spells it, whatever
// case it was typed in: a withholding added and an exclusion changed on
// client 3, read back after the save.
TEST_F(ClientFormTest, ACodeTypedInAListCellIsStoredInItsTablesSpelling) {
  pendingApproval("0", "");
  const std::string cuit = value("SELECT Cuit FROM CLIENTES WHERE Id_Cliente = 3");
  outside_.execute("UPDATE CLIENTES SET Cuit = '20201234566' WHERE Id_Cliente = 3");
  outside_.execute("DELETE FROM CLIENTES_RETEN_EXCLUSIONES WHERE Id_Cliente = 3");
  outside_.execute(
      "INSERT INTO CLIENTES_RETEN_EXCLUSIONES (Id_Cliente, Id_Tipo_Reten, Fecha_Desde_D, Fecha_Hasta_D, Nota) "
      "VALUES (3, 'PIVA', '2026-01-01', '2026-12-31', 'Certificado')");
  const struct {
    const char* list;
    bool insert;
    const char* typed;
    const char* query;
    const char* stored;
  } cases[] = {
      {"3", true, "piva", "SELECT Id_Tipo_Reten FROM CLIENTES_RETEN WHERE Id_Cliente = 3 AND Id_Tipo_Reten = 'PIVA'",
       "PIVA"},
      {"7", false, "pgan", "SELECT Id_Tipo_Reten FROM CLIENTES_RETEN_EXCLUSIONES WHERE Id_Cliente = 3", "PGAN"},
  };
  open(data::ChangeRecord, 3);
  user_.waitWindow(kClientFormTestForm);
  user_.tab("&6 - Percepciones/Retenciones");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::string list = std::string("?CHILDLIST:") + c.list;
    if (c.insert) {
      user_.press(std::string("?INSERTCHILDBUTTON:") + c.list);
    } else {
      user_.row(1, list);
      user_.press(std::string("?CHANGECHILDBUTTON:") + c.list);
    }
    user_.type("?EIP_1", c.typed);
    EXPECT_EQ(user_.value("?EIP_1"), runtime::upper(c.typed)) << "the cell shows the table's spelling";
    user_.key("Enter");
    EXPECT_EQ(user_.current().find("?EIP_1"), nullptr);
  }
  user_.press("?OK");
  user_.waitReturn();
  ASSERT_EQ(response_, data::RequestCompleted);
  // The database compares codes without regard to case: the spelling
  // stored is read back and compared here.
  for (const auto& c : cases) EXPECT_EQ(runtime::clip(value(c.query)), c.stored) << c.typed;

  outside_.execute("DELETE FROM CLIENTES_RETEN WHERE Id_Cliente = 3 AND Id_Tipo_Reten = 'PIVA'");
  outside_.execute("DELETE FROM CLIENTES_RETEN_EXCLUSIONES WHERE Id_Cliente = 3");
  outside_.execute("UPDATE CLIENTES SET Cuit = ? WHERE Id_Cliente = 3", {db::SqlValue::text(cuit)});
}

TEST_F(ClientFormTest, TheFingerprintIndicatorCountsTheFingers) {
  EXPECT_EQ(fingerprintCaption(1, "3"), "Tiene 1 huella dactilar registrada");
  EXPECT_EQ(fingerprintCaption(2, "1,6"), "Tiene 2 huellas dactilares registradas (1,6 ) ");
}

}  // namespace
}  // namespace kantova::clients
