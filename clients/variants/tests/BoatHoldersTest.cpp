#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "clients/variants/Clientes_Titulares_Ficha.h"
#include "clients/variants/Embarcaciones_Titualres.h"
#include "clients/variants/tests/ClientVariantsDatabase.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/clients/ClientesTitularesRecord.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/Connection.h"
#include "platform/db/TestDatabase.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::clients {
namespace {

constexpr const char* kHolders = "Embarcaciones_Titualres";
constexpr const char* kHolderForm = "Clientes_Titulares:Ficha";
constexpr const char* kQuestion = "Esta seguro que desea dar de baja al propietario?";

// The holders of the demo boat 231 (client 202, the owner without a
// relation row, and client 201, removed) and of client 2, which has none, as a person
// works them on the scripted user's thread.
class BoatHoldersTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::prepareClientVariantsDatabase(); }

  void SetUp() override {
    testing::setVariantParameters();
    outside_.execute("UPDATE CLIENTES_TITULARES SET Activo = 1, Fecha_Baja = NULL WHERE Id_Cliente = 231 AND Item = 0");
  }

  void TearDown() override {
    try {
      outside_.executeDefinition("DROP TRIGGER T_KANTOVA_TITULARES");
    } catch (const std::exception&) {
    }
    outside_.execute("DELETE FROM CLIENTES_TITULARES WHERE Id_Cliente = 2");
  }

  /// Opens the holders window with `show` on the boat `boat` in the CLI buffer.
  void openHolders(runtime::Long boat, runtime::Byte show) {
    user_.call([boat, show] {
      data::GLO.MotorDB = std::string("FIREBIRD");
      data::Security.setUser(7, "prueba");
      data::RelationManager& clients = data::RelationManager::of(CLIENTES);
      clients.open();
      CLI.clear();
      CLI.Id_Cliente = boat;
      data::FileManager::of(CLIENTES).tryFetch(CLI.PORID);
      Embarcaciones_Titualres(show);
      clients.close();
      db::ThreadConnection::close();
    });
    user_.waitWindow(kHolders);
  }

  std::string value(const std::string& sql) { return outside_.queryValue(sql).value_or("NULL"); }
  static std::string todayShown() {
    return runtime::Picture::parse("@d06")->format(runtime::Value(static_cast<long long>(runtime::today())));
  }

  /// Adds holder `holder` to the listed boat through the holder form.
  void addHolder(const char* holder) {
    user_.press("Agregar Titulares");
    user_.waitWindow(kHolderForm);
    user_.type("?CTIT:ID_CLIENTE_TIT", holder);
    user_.press("&Aceptar");
    user_.waitWindow(kHolders);
  }

  runtime::ScriptedUser user_;
  db::Connection outside_ = db::TestDatabase::shared().connect();
};

// Every holder is listed, by name, with the first row selected: the owner
// has no relation row and the removed holder shows its dates.
TEST_F(BoatHoldersTest, TheListShowsEveryHolderSortedByName) {
  openHolders(231, 1);
  const runtime::WindowSnapshot shown = user_.current();
  EXPECT_EQ(shown.caption, "Consulta de Titulares de Embarcaciones");
  EXPECT_EQ(user_.value("?CLIENTEREFERENCIADO"), "231    E-0231    Velero Viento Sur");
  ASSERT_EQ(user_.rows("?Q:CLIENTES"), 2);
  const struct {
    int column;
    const char* first;
    const char* second;
  } cells[] = {{1, "201", "202"},        {3, "Pereyra Juan", "Pereyra Marta"},
               {4, "Socio Activo", "Socio Activo"}, {5, "", ""},
               {6, "", "1"},              {7, "01/03/2024", "01/03/2024"},
               {8, "15/01/2025", ""},     {10, "40.00", "60.00"}};
  for (const auto& c : cells) {
    EXPECT_EQ(user_.cell(1, c.column, "?Q:CLIENTES"), c.first) << c.column;
    EXPECT_EQ(user_.cell(2, c.column, "?Q:CLIENTES"), c.second) << c.column;
  }
  EXPECT_TRUE(shown.find("?CAMBIAR")->visible);
  EXPECT_TRUE(shown.find("?CAMBIARTITULAR")->visible);
  user_.press("&Salir");
  user_.waitReturn();
}

TEST_F(BoatHoldersTest, ArgumentZeroHidesTheClientFormButtons) {
  openHolders(231, 0);
  const runtime::WindowSnapshot shown = user_.current();
  EXPECT_FALSE(shown.find("?CAMBIAR")->visible);
  EXPECT_FALSE(shown.find("?CAMBIARTITULAR")->visible);
  EXPECT_TRUE(shown.find("?BAJA")->visible);
  user_.press("&Salir");
  user_.waitReturn();
}

// "No" changes nothing; "Si" makes the row inactive with today's date and
// keeps it, as a new load shows.
TEST_F(BoatHoldersTest, ARemovalKeepsTheRowInactive) {
  openHolders(231, 1);
  user_.row(2, "?Q:CLIENTES");
  user_.press("Anular Titular");
  const runtime::MessageRequest asked = user_.message();
  EXPECT_EQ(asked.text, kQuestion);
  EXPECT_EQ(asked.title, "Confirme el proceso");
  EXPECT_EQ(asked.defaultButton, 2);
  user_.answer("No");
  EXPECT_EQ(user_.cell(2, 6, "?Q:CLIENTES"), "1");
  EXPECT_EQ(value("SELECT Activo FROM CLIENTES_TITULARES WHERE Id_Cliente = 231 AND Item = 0"), "1");
  user_.press("Anular Titular");
  user_.answer("Si");
  EXPECT_EQ(user_.cell(2, 6, "?Q:CLIENTES"), "");
  EXPECT_EQ(user_.cell(2, 8, "?Q:CLIENTES"), todayShown());
  user_.press("Cargar Titulares");
  EXPECT_EQ(user_.rows("?Q:CLIENTES"), 2);
  EXPECT_EQ(user_.cell(2, 8, "?Q:CLIENTES"), todayShown());
  EXPECT_EQ(value("SELECT COUNT(*) FROM CLIENTES_TITULARES WHERE Id_Cliente = 231 AND Activo = 0 AND "
                  "Fecha_Baja IS NOT NULL"),
            "2");
  user_.press("&Salir");
  user_.waitReturn();
}

// A removal the database refuses is told in the system's words (the
// engine's go to the trace), and the row goes on showing the holder active.
TEST_F(BoatHoldersTest, ARefusedRemovalIsToldAndTheRowStays) {
  outside_.executeDefinition(
      "CREATE EXCEPTION E_KANTOVA_TITULARES 'baja rechazada por la base'");
  outside_.executeDefinition(
      "CREATE TRIGGER T_KANTOVA_TITULARES FOR CLIENTES_TITULARES BEFORE UPDATE AS BEGIN "
      "EXCEPTION E_KANTOVA_TITULARES; END");
  openHolders(231, 1);
  user_.row(2, "?Q:CLIENTES");
  user_.press("Anular Titular");
  user_.answer("Si");
  const runtime::MessageRequest told = user_.message();
  EXPECT_EQ(told.title, "Error");
  EXPECT_EQ(told.text,
            "No se pudo dar de baja al titular.|"
            "La base de datos rechazó la operación; el detalle quedó en la traza de depuración.");
  user_.answer("OK");
  EXPECT_EQ(user_.cell(2, 6, "?Q:CLIENTES"), "1");
  EXPECT_EQ(user_.cell(2, 8, "?Q:CLIENTES"), "");
  user_.press("&Salir");
  user_.waitReturn();
  outside_.executeDefinition("DROP TRIGGER T_KANTOVA_TITULARES");
  outside_.executeDefinition("DROP EXCEPTION E_KANTOVA_TITULARES");
}

// A boat without holders numbers its first 0 and the next 1; each row is
// active from today, saved by the current user, and listed at once.
TEST_F(BoatHoldersTest, NewHoldersAreNumberedFromZeroInsideTheSave) {
  openHolders(2, 1);
  EXPECT_EQ(user_.rows("?Q:CLIENTES"), 0);
  user_.press("Agregar Titulares");
  user_.waitWindow(kHolderForm);
  const runtime::WindowSnapshot form = user_.current();
  EXPECT_EQ(form.caption, "Agregar Propietarios");
  EXPECT_EQ(form.status.size() > 1 ? form.status[1] : "", "Agregando Registros");
  EXPECT_EQ(user_.value("?CTIT:ID_CLIENTE"), "2");
  EXPECT_EQ(user_.value("?CLI2:RAZON_SOCIAL"), "Distribuidora del Plata S.A.");
  EXPECT_EQ(user_.value("?CTIT:ACTIVO"), "1");
  EXPECT_EQ(user_.value("?CTIT:FECHA_ALTA_D"), todayShown());
  user_.type("?CTIT:ID_CLIENTE_TIT", "3");
  EXPECT_EQ(user_.value("?CLI:RAZON_SOCIAL"), "Gómez Ricardo");
  user_.press("&Aceptar");
  user_.waitWindow(kHolders);
  EXPECT_EQ(user_.value("?CLIENTEREFERENCIADO"), "2    A-102    Distribuidora del Plata S.A.");
  addHolder("201");
  EXPECT_EQ(user_.rows("?Q:CLIENTES"), 2);
  EXPECT_EQ(value("SELECT LIST(Id_Cliente_Tit || ':' || Item || ':' || Id_Usuario, ' ') FROM "
                  "(SELECT * FROM CLIENTES_TITULARES WHERE Id_Cliente = 2 ORDER BY Item)"),
            "3:0:7 201:1:7");
  user_.press("&Salir");
  user_.waitReturn();
}

// A write the database refuses is told, and the holder is not listed.
TEST_F(BoatHoldersTest, ARefusedHolderIsToldAndNotSaved) {
  outside_.executeDefinition(
      "CREATE TRIGGER T_KANTOVA_TITULARES FOR CLIENTES_TITULARES BEFORE INSERT AS BEGIN "
      "IF (NEW.Id_Cliente_Tit = 4) THEN NEW.Id_Cliente = NULL; END");
  openHolders(2, 1);
  user_.press("Agregar Titulares");
  user_.waitWindow(kHolderForm);
  user_.type("?CTIT:ID_CLIENTE_TIT", "4");
  user_.press("&Aceptar");
  const runtime::MessageRequest told = user_.message();
  EXPECT_EQ(told.title, "Error");
  EXPECT_EQ(told.text.rfind("No se pudo guardar el titular.", 0), 0u) << told.text;
  user_.answer("OK");
  user_.press("&Cancelar");
  user_.waitWindow(kHolders);
  EXPECT_EQ(user_.rows("?Q:CLIENTES"), 0);
  EXPECT_EQ(value("SELECT COUNT(*) FROM CLIENTES_TITULARES WHERE Id_Cliente = 2"), "0");
  user_.press("&Salir");
  user_.waitReturn();
}

// A boat whose rows reach the largest row number takes no further holder:
// the next number would wrap onto one the boat uses.
TEST_F(BoatHoldersTest, AHolderPastTheLargestRowNumberIsRefused) {
  outside_.execute("INSERT INTO CLIENTES_TITULARES (Id_Cliente, Id_Cliente_Tit, Item, Activo) VALUES (2, 4, 32767, 1)");
  openHolders(2, 1);
  user_.press("Agregar Titulares");
  user_.waitWindow(kHolderForm);
  user_.type("?CTIT:ID_CLIENTE_TIT", "3");
  user_.press("&Aceptar");
  user_.expectMessage("La embarcación ya tiene el máximo de titulares que se pueden numerar.");
  user_.answer("OK");
  user_.press("&Cancelar");
  user_.waitWindow(kHolders);
  EXPECT_EQ(value("SELECT LIST(Item) FROM CLIENTES_TITULARES WHERE Id_Cliente = 2"), "32767");
  user_.press("&Salir");
  user_.waitReturn();
}

// Viewed, the form locks its entries, opens no picker and saves nothing; a
// delete request ends it at once.
TEST_F(BoatHoldersTest, TheHolderFormInViewAndDeleteRequests) {
  std::atomic<int> response{0};
  const auto openForm = [&](runtime::Byte request) {
    user_.call([&response, request] {
      data::GLO.MotorDB = std::string("FIREBIRD");
      data::FileManager::of(CLIENTES_TITULARES).open();
      CTIT.clear();
      CTIT.Id_Cliente = 231;
      CTIT.Item = 0;
      data::FileManager::of(CLIENTES_TITULARES).tryFetch(CTIT.PORID);
      data::GlobalRequest = request;
      Clientes_Titulares_Ficha("231");
      response = data::GlobalResponse;
      data::FileManager::of(CLIENTES_TITULARES).close();
      db::ThreadConnection::close();
    });
  };
  openForm(data::ViewRecord);
  const runtime::WindowSnapshot shown = user_.waitWindow(kHolderForm);
  EXPECT_EQ(shown.status.size() > 1 ? shown.status[1] : "", "Ver Registros");
  for (const char* use : {"?CTIT:ACTIVO", "?CTIT:ID_CLIENTE_TIT", "?CTIT:TIPO:2", "?CTIT:PORC", "?CTIT:FECHA_ALTA_D",
                          "?CTIT:OBSERVACION"})
    EXPECT_TRUE(shown.find(use)->readOnly) << use;
  EXPECT_FALSE(shown.find("?CALLLOOKUP:CLI")->enabled);
  EXPECT_EQ(user_.value("?CTIT:ID_CLIENTE_TIT"), "202");
  EXPECT_EQ(user_.value("?CLI2:NOMBRE_FANTASIA"), "MAT-7781");
  EXPECT_EQ(user_.value("?CLI2:APELLIDO"), "REY 04512");
  user_.press("&Aceptar");
  user_.waitReturn();
  EXPECT_EQ(response, data::RequestCancelled);

  openForm(data::DeleteRecord);
  user_.expectMessage("Esta ventana no permite borrar registros.");
  user_.answer("OK");
  user_.waitReturn();
  EXPECT_EQ(response, data::RequestCancelled);
  EXPECT_EQ(value("SELECT COUNT(*) FROM CLIENTES_TITULARES WHERE Id_Cliente = 231"), "2");
}

}  // namespace
}  // namespace kantova::clients
