/*
 * Checks that a row other records refer to can be neither deleted nor re-coded, first through the
 * library's windows and then straight through the files. Both tests work alike: they insert rows
 * of their own by SQL, run a table of cases, compare what was told with what the case expects,
 * read the rows back and delete what they inserted. In the first test a scripted user opens an
 * export on its own thread while the test thread presses buttons and collects messages; in the
 * second each deletion runs on the host thread. The database is shared, so the clean-up at the end
 * of each test matters.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "dictionary/accounting/CentroCostosRecord.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/company/DepLogicosRecord.h"
#include "dictionary/company/EmpresasUnidNegociosRecord.h"
#include "dictionary/contracts/ContratosRecord.h"
#include "dictionary/geography/TabProvinciasRecord.h"
#include "dictionary/people/VendedoresRecord.h"
#include "dictionary/pickers/TabPuertosRecord.h"
#include "dictionary/products/ProductosRecord.h"
#include "dictionary/providers/ProveedoresRecord.h"
#include "dictionary/towns/TabLocalidadesRecord.h"
#include "dictionary/treasury/ConceptosRecord.h"
#include "dictionary/treasury/ValoresTarjetasCredRecord.h"
#include "dictionary/vouchers/CbtesRecord.h"
#include "frame/services/XParamClass.h"
#include "library/tests/DemoDatabase.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/Connection.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "platform/runtime/window/WindowSnapshot.h"


namespace kantova {
namespace {

using testing::demoDatabase;

// Each text is completed with the file that still refers to the row and a full stop, as in
// "...relacionados en CLIENTES.". The part before the bar is found just in the windows' messages:
// the second test, which reads the file's own text, expects the sentence after it alone.
constexpr const char* kDeleteRefused = "No se pudo borrar el registro.|Existen registros relacionados en ";
constexpr const char* kSaveRefused = "No se pudo guardar el registro.|Existen registros relacionados en ";

// A person at the head office works on the demo through the windows, with
// the file manager's failures shown as the frame shows them: what a window
// tells on top of them would show twice.
class DemoReferencesTest : public ::testing::Test {
 protected:
  // The workplace comes first because it reads the parameters. If they can't be read, the
  // assertion ends SetUp and the test body is skipped, but TearDown still runs, so TearDown can't
  // count on the steps below having been done.
  void SetUp() override {
    workplace_.emplace("demo-references");
    ASSERT_TRUE(workplace_->ready());
    user_.runOnHost([] {
      data::Security.setUser(1, "Administrador", 1);
      // The town and province forms' rights.
      data::Security.setRights({2, 6});
      // The business unit "01" is also the one given to the clients the first test inserts.
      data::GLO.Id_Sucursal = 1;
      data::GLO.Id_Unid_Negocio = std::string("01");
    });
    // With this reporter a file's refusal becomes a message box, which told() collects. A window
    // that repeated the refusal would add a second entry and the case's comparison would fail. The
    // reporter is shared by the whole program, so TearDown replaces it.
    data::FileManager::setReporter([](const data::FileError& error) { runtime::message(error.message()); });
  }
  // Takes back the rights and the reporter, which outlive the fixture, before the workplace goes.
  void TearDown() override {
    user_.runOnHost([] { data::Security.setRights({}); });
    data::FileManager::setReporter(
        [](const data::FileError& error) { std::cerr << "KANTOVA: " << error.message() << '\n'; });
    // Returns to the previous working folder and removes this one now, ahead of the destruction of
    // the user and the connection.
    workplace_.reset();
  }

  // Calls an export on thread 1 with a request, the record it acts on read
  // into its buffer first (as the picker that opens it leaves it).
  void open(const char* exported, runtime::Byte request, const data::FileDecl* file = nullptr,
            std::function<void()> fill = {}) {
    // Everything is captured by copy because open() returns while the export still shows its
    // window: the callers go on to wait for that window, and by then this function's parameters
    // are gone.
    user_.call([=] {
      data::RelationManager* relation = file != nullptr ? &data::RelationManager::of(*file) : nullptr;
      // The buffer is cleared before fill() writes the key and the fetch reads that key from the
      // buffer, so the three steps must keep this order. A caller that gives a file must also give
      // a fill, since calling an empty std::function throws.
      if (relation != nullptr) {
        relation->open();
        file->buffer().clear();
        fill();
        data::FileManager::of(*file).tryFetch(*file->buffer().primaryKey());
      }
      // Set on the calling thread right before the export runs, so nothing in between can change
      // which action is asked for.
      data::GlobalRequest = request;
      runtime::DynamicCall::call("KANTOVA", exported);
      // Reached once the export has returned, so the file stays open for as long as its window
      // works on the record.
      if (relation != nullptr) relation->close();
    });
  }

  // Every message shown until the windows settle, questions answered "&Si".
  std::vector<std::string> told() {
    // Collects the texts in the order shown. A deletion that asks first and is then refused gives
    // one entry, the refusal, because the question is answered without being recorded. An empty
    // result means nothing but questions, or nothing at all, was shown.
    std::vector<std::string> texts;
    for (;;) {
      try {
        // Called to let the windows settle, its snapshot unused. Asking about a message before
        // this could miss one that is still on its way.
        user_.current();
      } catch (const std::exception&) {
        // No window open: the call returned, or only a message shows.
      }
      if (!user_.messageShowing()) return texts;
      const runtime::MessageRequest shown = user_.message();
      // The "&Si" button is what marks a message as a question. Answering it may bring up another
      // message, so the loop starts again.
      if (std::find(shown.buttons.begin(), shown.buttons.end(), "&Si") != shown.buttons.end()) {
        user_.answer("&Si");
        continue;
      }
      texts.push_back(shown.text);
      // A plain message is dismissed with its first button, which must exist; until it is
      // dismissed the windows behind it can't go on.
      user_.answer(shown.buttons.front());
    }
  }

  // Closes every window the case left open, without saving.
  void closeAll() {
    // One step leaves one edited row or tries to close one window, so nested windows such as a
    // form over its list take several. The limit of six keeps a window that refuses to close from
    // holding this loop for ever.
    for (int step = 0; step < 6 && !user_.returned(); ++step) {
      const runtime::WindowSnapshot window = user_.current();
      // A row still edited in place is left first, as it is, with Esc.
      if (window.find("?EIP_1") != nullptr) {
        // After a refused re-coding the new code may still be in the row's editor. Esc drops it,
        // and the next step looks at the window afresh.
        user_.key("Esc");
        told();
        continue;
      }
      bool pressed = false;
      // The way out is found by its caption, as the windows differ in what they call it, and
      // pressed by its field name. The search stops at the first match because the snapshot is out
      // of date once a button is pressed.
      for (const runtime::ControlSnapshot& control : window.controls) {
        if (control.text == "Cancelar" || control.text == "Salir" || control.text == "&Cancelar") {
          user_.press(control.use);
          pressed = true;
          break;
        }
      }
      if (!pressed) user_.key("Esc");
      // Clears what closing brought up. These texts are dropped, so a case must call told() for
      // its own comparison before it calls closeAll().
      told();
    }
    // The next case may open its export only after this one has returned.
    user_.waitReturn();
  }

  // Picks the zone table's row of a code on its code tab.
  void pickZone(const char* code) {
    // Typing the code moves the list towards it, but the row is still chosen by an exact match in
    // the first column, so a neighbouring code such as "ZP" is never taken for "ZT". Rows count
    // from 1.
    user_.waitWindow("Zonas");
    user_.tab("Por Código de Zona");
    user_.type("?TZON:ID_ZONA", code);
    const int rows = user_.rows();
    for (int row = 1; row <= rows; ++row) {
      if (user_.cell(row, 1) == code) {
        user_.row(row);
        return;
      }
    }
    // FAIL() returns without a value, which is why this helper is void and hands back no result.
    FAIL() << "zone " << code << " is not listed";
  }

  // Deletes a client through its form: "Aceptar", then "Sí".
  void deleteClient(long long client) {
    // The id is copied into the lambda, which runs later on the export's thread. The question that
    // follows the button is left for told() to answer.
    open("CLIENTES:FICHA@F", data::DeleteRecord, &clients::CLIENTES,
         [client] { clients::CLI.Id_Cliente = static_cast<runtime::Long>(client); });
    user_.waitWindow("Clientes:Ficha");
    user_.press("?OK");
  }

  // An empty cell becomes "", so a query that finds nothing shows up as a failed comparison with
  // the expected text instead of a read through an empty optional.
  std::string value(const std::string& statement) {
    const db::SqlCell read = connection_.queryValue(statement, {}, {.native = true});
    return read ? *read : std::string();
  }

  // Initialised while the fixture is built, hence before SetUp: the tables and demo rows exist by
  // the time the workplace reads its parameters from them.
  db::Connection connection_ = demoDatabase();
  runtime::ScriptedUser user_;

 private:
  // Optional because it is made in SetUp and ended in TearDown, not with the fixture object; it
  // can be neither copied nor built without a label.
  std::optional<testing::DemoWorkplace> workplace_;
};

// Nothing a record carries is deleted or re-coded from under it: a client's
// zone, town, province, contracts and members, a street's town, the
// contract a voucher bills and the client that carries it. Each
// refusal is told once, in the window's words, naming the file that still
// refers to the row; a row nobody refers to changes and goes as before. The
// rows are read back after each case.
TEST_F(DemoReferencesTest, WhatARecordCarriesIsNeitherDeletedNorRecodedUnderIt) {
  // A province only a client lives in, a town and a zone only clients carry,
  // a holder whose member refers to it, and codes nobody carries.
  const char* setUp[] = {
      "INSERT INTO TAB_PROVINCIAS (Id_Pais, Id_Provincia, Descripcion) VALUES ('ARG', 'TUC', 'Tucumán')",
      "INSERT INTO TAB_LOCALIDADES (Id_Localidad, Id_Pais, Id_Provincia, Descripcion) "
      "VALUES (93, 'ARG', 'CBA', 'Alta Gracia')",
      "INSERT INTO TAB_LOCALIDADES (Id_Localidad, Id_Pais, Id_Provincia, Descripcion) "
      "VALUES (94, 'URU', 'MVD', 'Pueblo de prueba')",
      "INSERT INTO TAB_ZONAS (ID_ZONA, DESCRIPCION, ID_ZONA_PADRE) VALUES ('ZT', 'Zona de los titulares', '')",
      "INSERT INTO TAB_ZONAS (ID_ZONA, DESCRIPCION, ID_ZONA_PADRE) VALUES ('ZP', 'Zona de prueba', '')",
      "INSERT INTO CLIENTES (Id_Cliente, Tipo_Persona, Razon_Social, Id_Pais, Id_Provincia, Id_Localidad, "
      "Id_Zona, Id_Cliente_Ref, Id_Cliente_Grupo, Id_Unid_Negocio, Activo) "
      "VALUES (9006, 'J', 'Titular de prueba', 'ARG', 'CBA', 93, 'ZT', 0, 0, '01', 1)",
      "INSERT INTO CLIENTES (Id_Cliente, Tipo_Persona, Razon_Social, Id_Pais, Id_Provincia, Id_Localidad, "
      "Id_Zona, Id_Cliente_Ref, Id_Cliente_Grupo, Id_Unid_Negocio, Activo) "
      "VALUES (9007, 'J', 'Integrante de prueba', 'ARG', 'TUC', 0, '', 9006, 0, '01', 1)",
      "INSERT INTO CLIENTES (Id_Cliente, Tipo_Persona, Razon_Social, Id_Cliente_Ref, Id_Cliente_Grupo, "
      "Id_Unid_Negocio, Activo) VALUES (9008, 'J', 'Cliente con contratos', 0, 0, '01', 1)",
      "INSERT INTO CONTRATOS (Id_Contrato, Id_Cliente, Id_Tipo_Con, Descripcion, Activo) "
      "SELECT 9008, 9008, MIN(Id_Tipo_Con), 'Contrato de prueba', 1 FROM CONTRATOS_TIPOS",
      // Two contracts of client 3 with an item each, the first billed by a
      // voucher that client 9012 carries; the second never billed.
      "INSERT INTO CLIENTES (Id_Cliente, Tipo_Persona, Razon_Social, Id_Cliente_Ref, Id_Cliente_Grupo, "
      "Id_Unid_Negocio, Activo) VALUES (9012, 'J', 'Transportista de prueba', 0, 0, '01', 1)",
      "INSERT INTO CONTRATOS (Id_Contrato, Id_Cliente, Id_Tipo_Con, Descripcion, Activo) "
      "SELECT 9010, 3, MIN(Id_Tipo_Con), 'Contrato facturado', 1 FROM CONTRATOS_TIPOS",
      "INSERT INTO CONTRATOS (Id_Contrato, Id_Cliente, Id_Tipo_Con, Descripcion, Activo) "
      "SELECT 9011, 3, MIN(Id_Tipo_Con), 'Contrato sin facturar', 1 FROM CONTRATOS_TIPOS",
      "INSERT INTO CONTRATOS_PROD (Id_Contrato, Item, Id_Producto, Cantidad) VALUES (9010, 1, 'GIMNASIO', 1)",
      "INSERT INTO CONTRATOS_PROD (Id_Contrato, Item, Id_Producto, Cantidad) VALUES (9011, 1, 'GIMNASIO', 1)",
      "INSERT INTO CBTES (Id_Trans, Id_Tipo_Cbte, Id_Cliente, Id_Contrato, Id_Transportista, Id_Estado_Cbte) "
      "VALUES (9010, 'FB', 3, 9010, 9012, 1)",
  };
  // Run in the order written, so that a row comes after the ones it names: the holder 9006 before
  // its member 9007, contract 9010 before its item and before the voucher that bills it.
  for (const char* statement : setUp) connection_.execute(statement);
  // A case acts through a window, then compares the messages in order (an empty list when the
  // change must pass unremarked) and one value read from the database as text.
  struct Case {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> told;
    const char* read;
    const char* expected;
  };
  // Builds the action for a zone: without a new code it deletes the row, with one it edits the
  // code in place. The inner lambda copies the codes, as it runs after this call has returned.
  const auto zoneAction = [this](const char* code, const char* newCode) {
    return [this, code, newCode] {
      // The zones are worked on in their list, so no record is read beforehand; pickZone() selects
      // the row instead.
      open("TAB_ZONAS@F", 0);
      pickZone(code);
      if (newCode == nullptr) {
        user_.press("&Borrar");
        return;
      }
      user_.press("&Cambiar");
      user_.type("?EIP_1", newCode);
      user_.key("Enter");
    };
  };
  // Builds the action for a town's form. Without a province nothing is typed and "Aceptar"
  // confirms the request as it stands, which is how the deletions use it.
  const auto townAction = [this](runtime::Byte request, long long town, const char* province) {
    return [this, request, town, province] {
      open("TAB_LOCALIDADES:FICHA@F", request, &data::TAB_LOCALIDADES,
           [town] { data::LOC.Id_Localidad = static_cast<runtime::Long>(town); });
      user_.waitWindow("Ficha de Localidades");
      if (province != nullptr) user_.type("?LOC:ID_PROVINCIA", province);
      user_.press("Aceptar");
    };
  };
  // Builds the deletion of a contract. The client is set to 3 within the fill, before the form
  // opens, because contracts 9010 and 9011 both belong to client 3; a case for another client's
  // contract would need its own number.
  const auto contractDelete = [this](long long contract) {
    return [this, contract] {
      open("CONTRATOS:FICHA@F", data::DeleteRecord, &dictionary::CONTRATOS, [contract] {
        data::GLO.ID_CLIENTE = 3;
        dictionary::CONT.Id_Contrato = static_cast<runtime::Long>(contract);
      });
      user_.waitWindow("Ficha del Contrato");
      user_.press("Aceptar");
    };
  };
  // A contract's row and its items' rows, as "contract/items".
  const auto contractRows = [](const std::string& contract) {
    // The outer count yields a row even when no items are left, so a contract deleted with its
    // items reads "0/0" and an untouched one with a single item "1/1".
    return "SELECT (SELECT COUNT(*) FROM CONTRATOS WHERE Id_Contrato = " + contract +
           ") || '/' || COUNT(*) FROM CONTRATOS_PROD WHERE Id_Contrato = " + contract;
  };
  // Kept in named strings because the cases hold plain pointers into them; the text of a temporary
  // would be gone before the loop reads it.
  const std::string billedRows = contractRows("9010");
  const std::string unbilledRows = contractRows("9011");
  // The order counts: ZP becomes ZQ and is then deleted under that code, and town 94 is moved
  // before it goes. The counts come from the demo rows, as in "1/10" for zone S: the zone is there
  // and ten clients carry it, so a change in those clients' zones must be followed here. A refusal
  // names one file even where two refer to the row: town 10 has clients and a street, and
  // TAB_CALLES is expected. Contract 9011 takes its item with it.
  const Case cases[] = {
      {"zone S, which 10 clients carry, deleted", zoneAction("S", nullptr),
       {std::string(kDeleteRefused) + "CLIENTES."},
       "SELECT (SELECT COUNT(*) FROM TAB_ZONAS WHERE ID_ZONA = 'S') || '/' || COUNT(*) FROM CLIENTES WHERE "
       "Id_Zona = 'S'",
       "1/10"},
      {"zone N, which 13 clients carry, re-coded NN", zoneAction("N", "NN"),
       {std::string(kSaveRefused) + "CLIENTES."},
       "SELECT (SELECT COUNT(*) FROM TAB_ZONAS WHERE ID_ZONA IN ('N', 'NN')) || '/' || COUNT(*) FROM CLIENTES "
       "WHERE Id_Zona = 'N'",
       "1/13"},
      {"zone ZT, a holder's, deleted", zoneAction("ZT", nullptr), {std::string(kDeleteRefused) + "CLIENTES."},
       "SELECT COUNT(*) FROM TAB_ZONAS WHERE ID_ZONA = 'ZT'", "1"},
      {"town 93, where only a client lives, deleted", townAction(data::DeleteRecord, 93, nullptr),
       {std::string(kDeleteRefused) + "CLIENTES."},
       "SELECT (SELECT COUNT(*) FROM TAB_LOCALIDADES WHERE Id_Localidad = 93) || '/' || Id_Localidad FROM "
       "CLIENTES WHERE Id_Cliente = 9006",
       "1/93"},
      {"town 93 moved to Santa Fe", townAction(data::ChangeRecord, 93, "SF"), {std::string(kSaveRefused) + "CLIENTES."},
       "SELECT Id_Provincia FROM TAB_LOCALIDADES WHERE Id_Localidad = 93", "CBA"},
      {"province TUC, where only a client lives, deleted",
       [this] {
         // A province is identified by country and code together, so both are filled in before the
         // fetch.
         open("TAB_PROVINCIAS:FICHA@F", data::DeleteRecord, &data::TAB_PROVINCIAS, [] {
           data::PROV.Id_Pais = std::string("ARG");
           data::PROV.Id_Provincia = std::string("TUC");
         });
         user_.waitWindow("Ficha de Provincias");
         user_.press("Aceptar");
       },
       {std::string(kDeleteRefused) + "CLIENTES."},
       "SELECT COUNT(*) FROM TAB_PROVINCIAS WHERE Id_Pais = 'ARG' AND Id_Provincia = 'TUC'", "1"},
      {"town 10 Montevideo, where clients live and a street runs, moved to Canelones",
       townAction(data::ChangeRecord, 10, "CAN"), {std::string(kSaveRefused) + "TAB_CALLES."},
       "SELECT L.Id_Provincia || '/' || C.Id_Provincia FROM TAB_LOCALIDADES L JOIN TAB_CALLES C ON "
       "C.Id_Localidad = L.Id_Localidad WHERE L.Id_Localidad = 10",
       "MVD/MVD"},
      {"client 9008, with a contract, deleted", [this] { deleteClient(9008); },
       {std::string(kDeleteRefused) + "CONTRATOS."},
       "SELECT (SELECT COUNT(*) FROM CLIENTES WHERE Id_Cliente = 9008) || '/' || COUNT(*) FROM CONTRATOS WHERE "
       "Id_Cliente = 9008",
       "1/1"},
      {"client 9006, holder of 9007, deleted", [this] { deleteClient(9006); },
       {std::string(kDeleteRefused) + "CLIENTES."},
       "SELECT (SELECT COUNT(*) FROM CLIENTES WHERE Id_Cliente = 9006) || '/' || COUNT(*) FROM CLIENTES WHERE "
       "Id_Cliente_Ref = 9006",
       "1/1"},
      {"client 10, group holder of 11 and 12, deleted", [this] { deleteClient(10); },
       {std::string(kDeleteRefused) + "CLIENTES."},
       "SELECT (SELECT COUNT(*) FROM CLIENTES WHERE Id_Cliente = 10) || '/' || COUNT(*) FROM CLIENTES WHERE "
       "Id_Cliente_Grupo = 10",
       "1/2"},
      {"contract 9010, which voucher 9010 bills, deleted", contractDelete(9010),
       {"No se pudo borrar el registro.|Existen registros relacionados en CBTES."}, billedRows.c_str(), "1/1"},
      {"client 9012, carrier of voucher 9010, deleted", [this] { deleteClient(9012); },
       {std::string(kDeleteRefused) + "CBTES."}, "SELECT COUNT(*) FROM CLIENTES WHERE Id_Cliente = 9012", "1"},
      // Rows nobody refers to change and go.
      {"zone ZP, which nobody carries, re-coded ZQ", zoneAction("ZP", "ZQ"), {},
       "SELECT LIST(ID_ZONA) FROM TAB_ZONAS WHERE ID_ZONA IN ('ZP', 'ZQ')", "ZQ"},
      {"zone ZQ deleted", zoneAction("ZQ", nullptr), {}, "SELECT COUNT(*) FROM TAB_ZONAS WHERE ID_ZONA = 'ZQ'",
       "0"},
      {"town 94, where nobody lives, moved to Canelones", townAction(data::ChangeRecord, 94, "CAN"), {},
       "SELECT Id_Provincia FROM TAB_LOCALIDADES WHERE Id_Localidad = 94", "CAN"},
      {"town 94 deleted", townAction(data::DeleteRecord, 94, nullptr), {},
       "SELECT COUNT(*) FROM TAB_LOCALIDADES WHERE Id_Localidad = 94", "0"},
      {"contract 9011, which no voucher bills, deleted", contractDelete(9011), {}, unbilledRows.c_str(), "0/0"},
  };
  // Failed checks don't stop the loop, so later cases and the clean-up still run. The messages are
  // taken before closeAll(), which would swallow them, and the rows are read once the windows have
  // closed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.act();
    EXPECT_EQ(told(), c.told);
    closeAll();
    EXPECT_EQ(value(c.read), c.expected);
  }
  // Referring rows go before the rows they name. Rows the cases have already deleted are listed
  // too, under old and new code, so that a case that failed leaves nothing behind. Left in place,
  // the two towns would turn the 11 that the demo's own test counts in TAB_LOCALIDADES into 13.
  const char* tearDown[] = {
      "DELETE FROM CBTES WHERE Id_Trans = 9010",
      "DELETE FROM CONTRATOS_PROD WHERE Id_Contrato IN (9010, 9011)",
      "DELETE FROM CONTRATOS WHERE Id_Contrato IN (9008, 9010, 9011)",
      "DELETE FROM CLIENTES WHERE Id_Cliente IN (9007, 9006, 9008, 9012)",
      "DELETE FROM TAB_ZONAS WHERE ID_ZONA IN ('ZT', 'ZP', 'ZQ')",
      "DELETE FROM TAB_LOCALIDADES WHERE Id_Localidad IN (93, 94)",
      "DELETE FROM TAB_PROVINCIAS WHERE Id_Pais = 'ARG' AND Id_Provincia = 'TUC'",
  };
  for (const char* statement : tearDown) connection_.execute(statement);
}

// The code tables no window of the library deletes from are guarded all
// the same, by their files: what a client, a voucher or its item carries
// stays, with the file that names it told; a row nobody names goes. Each
// deletion goes through the table's file as any caller's does, on the desk's
// thread, and the rows are read back.
TEST_F(DemoReferencesTest, ACodeNoWindowDeletesIsGuardedByItsFile) {
  // One client, 9013, carries the codes of eight cases, the logical depot taking two of its
  // columns. Voucher 9013 is a different row that happens to share the number. The single
  // CBTES_APLICA row names 9015 in one column and 9016 in another, so it must guard both vouchers.
  const char* setUp[] = {
      "INSERT INTO TAB_PUERTOS (ID_PUERTO, DESCRIPCION) VALUES ('PZ9', 'Puerto de prueba')",
      "INSERT INTO TAB_PUERTOS (ID_PUERTO, DESCRIPCION) VALUES ('PZ8', 'Puerto sin clientes')",
      "INSERT INTO CENTRO_COSTOS (ID_CENTRO_COSTO, DESCRIPCION) VALUES ('CC9', 'Centro de prueba')",
      "INSERT INTO DEP_FISICOS (ID_DEPOSITO_FISICO, DESCRIPCION) VALUES ('D9', 'Depósito de prueba')",
      "INSERT INTO DEP_LOGICOS (ID_DEPOSITO_FISICO, ID_DEPOSITO_LOG, DESCRIPCION) VALUES ('D9', 'L9', 'Lógico')",
      "INSERT INTO CONCEPTOS (Id_Concepto, Descripcion, Activo) VALUES (9901, 'Concepto de prueba', 1)",
      "INSERT INTO VALORES_TARJETAS_CRED (Id_Tarjeta, Descripcion, Activo) VALUES ('TAR9', 'Tarjeta de prueba', 1)",
      "INSERT INTO EMPRESAS_UNID_NEGOCIOS (Id_Unid_Negocio, Descripcion) VALUES ('UN9', 'Unidad de prueba')",
      "INSERT INTO PROVEEDORES (ID_PROVEEDOR, RAZON_SOCIAL) VALUES (9901, 'Transporte de prueba')",
      "INSERT INTO VENDEDORES (ID_VENDEDOR, DESCRIPCION) VALUES ('COB9', 'Cobrador de prueba')",
      "INSERT INTO PRODUCTOS (Id_Producto, Descripcion_Detallada, Activo) VALUES ('PRUEBA9', 'Producto de prueba', 1)",
      ("INSERT INTO CLIENTES (Id_Cliente, Tipo_Persona, Razon_Social, Id_Cliente_Ref, Id_Cliente_Grupo, Id_Puerto, "
       "Id_Centro_Costo, Id_Dep_Fisico, Id_Dep_Logico, Id_Concepto, Id_Tarjeta, Id_Unid_Negocio, Id_Transporte, "
       "Id_Cobrador, Activo) VALUES (9013, 'J', 'Cliente con códigos', 0, 0, 'PZ9', 'CC9', 'D9', 'L9', 9901, 'TAR9', "
       "'UN9', 9901, 'COB9', 1)"),
      // Voucher 9014 comes from 9013, whose item sells the product; 9016
      // settles 9015.
      "INSERT INTO CBTES (Id_Trans, Id_Tipo_Cbte, Id_Cliente, Id_Trans_Origen) VALUES (9013, 'FB', 3, 0)",
      "INSERT INTO CBTES (Id_Trans, Id_Tipo_Cbte, Id_Cliente, Id_Trans_Origen) VALUES (9014, 'FB', 3, 9013)",
      "INSERT INTO CBTES (Id_Trans, Id_Tipo_Cbte, Id_Cliente, Id_Trans_Origen) VALUES (9015, 'FB', 3, 0)",
      "INSERT INTO CBTES (Id_Trans, Id_Tipo_Cbte, Id_Cliente, Id_Trans_Origen) VALUES (9016, 'RC', 3, 0)",
      "INSERT INTO CBTES_ITEMS (Id_Trans, Item, Id_Producto, Id_Cliente) VALUES (9013, 1, 'PRUEBA9', 3)",
      ("INSERT INTO CBTES_APLICA (Id_Trans, Item, Id_Trans_D, Item_D, Cantidad, Importe) "
       "VALUES (9015, 1, 9016, 1, 0, 10)"),
  };
  for (const char* statement : setUp) connection_.execute(statement);
  // The key is a list of field names and texts, numbers included, since some files need more than
  // one field: the depot is found by "D9" and "L9" together.
  struct Case {
    const char* what;
    const data::FileDecl* file;
    std::vector<std::pair<const char*, const char*>> key;
    const char* child;  // the file told; nullptr when the row goes
    const char* read;
    const char* expected;
  };
  // Voucher 9014 is deleted last because it is what holds 9013: were it gone earlier, the refusal
  // expected for 9013 would have nothing to rest on. Voucher 9013 also has an item, yet the file
  // expected is CBTES, for its descendant.
  const Case cases[] = {
      {"port PZ9", &pickers::TAB_PUERTOS, {{"ID_PUERTO", "PZ9"}}, "CLIENTES",
       "SELECT COUNT(*) FROM TAB_PUERTOS WHERE ID_PUERTO = 'PZ9'", "1"},
      {"cost centre CC9", &dictionary::CENTRO_COSTOS, {{"ID_CENTRO_COSTO", "CC9"}}, "CLIENTES",
       "SELECT COUNT(*) FROM CENTRO_COSTOS WHERE ID_CENTRO_COSTO = 'CC9'", "1"},
      {"logical depot D9/L9", &company::DEP_LOGICOS, {{"ID_DEPOSITO_FISICO", "D9"}, {"ID_DEPOSITO_LOG", "L9"}},
       "CLIENTES", "SELECT COUNT(*) FROM DEP_LOGICOS WHERE ID_DEPOSITO_FISICO = 'D9'", "1"},
      {"cash concept 9901", &dictionary::CONCEPTOS, {{"Id_Concepto", "9901"}}, "CLIENTES",
       "SELECT COUNT(*) FROM CONCEPTOS WHERE Id_Concepto = 9901", "1"},
      {"card TAR9", &dictionary::VALORES_TARJETAS_CRED, {{"Id_Tarjeta", "TAR9"}}, "CLIENTES",
       "SELECT COUNT(*) FROM VALORES_TARJETAS_CRED WHERE Id_Tarjeta = 'TAR9'", "1"},
      {"business unit UN9", &company::EMPRESAS_UNID_NEGOCIOS, {{"Id_Unid_Negocio", "UN9"}}, "CLIENTES",
       "SELECT COUNT(*) FROM EMPRESAS_UNID_NEGOCIOS WHERE Id_Unid_Negocio = 'UN9'", "1"},
      {"carrier 9901", &pickers::PROVEEDORES, {{"ID_PROVEEDOR", "9901"}}, "CLIENTES",
       "SELECT COUNT(*) FROM PROVEEDORES WHERE ID_PROVEEDOR = 9901", "1"},
      {"collector COB9", &data::VENDEDORES, {{"ID_VENDEDOR", "COB9"}}, "CLIENTES",
       "SELECT COUNT(*) FROM VENDEDORES WHERE ID_VENDEDOR = 'COB9'", "1"},
      {"product PRUEBA9, sold on a voucher", &dictionary::PRODUCTOS, {{"Id_Producto", "PRUEBA9"}}, "CBTES_ITEMS",
       "SELECT COUNT(*) FROM PRODUCTOS WHERE Id_Producto = 'PRUEBA9'", "1"},
      {"voucher 9013, origin of 9014", &dictionary::CBTES, {{"Id_Trans", "9013"}}, "CBTES",
       "SELECT COUNT(*) FROM CBTES WHERE Id_Trans = 9013", "1"},
      {"voucher 9015, settled by 9016", &dictionary::CBTES, {{"Id_Trans", "9015"}}, "CBTES_APLICA",
       "SELECT COUNT(*) FROM CBTES WHERE Id_Trans = 9015", "1"},
      {"voucher 9016, settling 9015", &dictionary::CBTES, {{"Id_Trans", "9016"}}, "CBTES_APLICA",
       "SELECT COUNT(*) FROM CBTES WHERE Id_Trans = 9016", "1"},
      {"port PZ8, which nobody carries", &pickers::TAB_PUERTOS, {{"ID_PUERTO", "PZ8"}}, nullptr,
       "SELECT COUNT(*) FROM TAB_PUERTOS WHERE ID_PUERTO = 'PZ8'", "0"},
      {"voucher 9014, which nothing names", &dictionary::CBTES, {{"Id_Trans", "9014"}}, nullptr,
       "SELECT COUNT(*) FROM CBTES WHERE Id_Trans = 9014", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    data::ErrorCode result = data::ErrorCode::NoError;
    std::string told;
    // The outcome is captured by reference, unlike in open(): the lambda has to finish before the
    // checks below read it.
    user_.runOnHost([&c, &result, &told] {
      data::FileManager& file = data::FileManager::of(*c.file);
      // A failed assertion leaves the lambda, not the test, so the loop goes on with the next
      // case.
      ASSERT_EQ(file.open(), data::ErrorCode::NoError);
      file.buffer().clear();
      // The key is written into a cleared buffer so that nothing of the previous case's record
      // remains. Each name must be a field of that file, as the result is used without a check.
      for (const auto& [field, value] : c.key) file.buffer().field(field)->setText(value);
      ASSERT_EQ(file.tryFetch(*file.buffer().primaryKey()), data::ErrorCode::NoError);
      // Acts on the record just fetched. The text is taken at once, before close(), so that it
      // speaks of the deletion.
      result = file.tryDelete();
      told = file.engineText();
      file.close();
    });
    // On an unexpected refusal the file's text is added to the failure, which shows who still
    // holds the row.
    if (c.child == nullptr) {
      EXPECT_EQ(result, data::ErrorCode::NoError) << told;
    } else {
      EXPECT_NE(result, data::ErrorCode::NoError);
      EXPECT_EQ(told, std::string("Existen registros relacionados en ") + c.child + ".");
    }
    // Reads "1" for a refused deletion and "0" for one that went through, whatever the file itself
    // reported.
    EXPECT_EQ(value(c.read), c.expected);
  }
  const char* tearDown[] = {
      "DELETE FROM CBTES_APLICA WHERE Id_Trans = 9015",
      "DELETE FROM CBTES_ITEMS WHERE Id_Trans = 9013",
      "DELETE FROM CBTES WHERE Id_Trans IN (9014, 9013, 9015, 9016)",
      "DELETE FROM CLIENTES WHERE Id_Cliente = 9013",
      "DELETE FROM PRODUCTOS WHERE Id_Producto = 'PRUEBA9'",
      "DELETE FROM VENDEDORES WHERE ID_VENDEDOR = 'COB9'",
      "DELETE FROM PROVEEDORES WHERE ID_PROVEEDOR = 9901",
      "DELETE FROM EMPRESAS_UNID_NEGOCIOS WHERE Id_Unid_Negocio = 'UN9'",
      "DELETE FROM VALORES_TARJETAS_CRED WHERE Id_Tarjeta = 'TAR9'",
      "DELETE FROM CONCEPTOS WHERE Id_Concepto = 9901",
      "DELETE FROM DEP_LOGICOS WHERE ID_DEPOSITO_FISICO = 'D9'",
      "DELETE FROM DEP_FISICOS WHERE ID_DEPOSITO_FISICO = 'D9'",
      "DELETE FROM CENTRO_COSTOS WHERE ID_CENTRO_COSTO = 'CC9'",
      "DELETE FROM TAB_PUERTOS WHERE ID_PUERTO IN ('PZ9', 'PZ8')",
  };
  // Listed from the referring rows to the codes, so the logical depot goes before the physical
  // one. The vouchers belong to demo client 3 and carry no e-mail; if they stayed, the demo's
  // check that all of that client's vouchers bear its address would read 0 instead of 1.
  for (const char* statement : tearDown) connection_.execute(statement);
}

}  // namespace
}  // namespace kantova
