// Who may do what in the demo: each user logs in as the security tables
// say (his profiles' numbered rights) and does his work through the
// windows; the rows are read back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "frame/services/XParamClass.h"
#include "library/tests/DemoDatabase.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/INIClass.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "platform/runtime/window/WindowSnapshot.h"


namespace kantova {
namespace {

using db::SqlValue;
using testing::demoDatabase;

constexpr const char* kDemoRightsNotPermitted = "No tiene permiso para realizar esta operación.";
constexpr const char* kDemoRightsEditor = "Personalización de la Ventana";

std::string demoRightsCell(const db::SqlCell& value) { return value ? *value : std::string(); }

// A demo user and what his profile lets him do.
struct DemoRightsDesk {
  runtime::Long user;
  const char* name;
  bool contracts;    ///< Adds, changes and ends a client's contracts (278).
  bool provinces;    ///< Adds provinces (6); towns (2) every desk adds.
  bool configures;   ///< Customises a window for everyone.
  int branch;        ///< Where he starts, with branch 3 remembered by the workstation.
  const char* unit;  ///< And in which business unit.
};

// The administration and the back office go where the workstation left
// them (the start keeps the unit then); the cashier of La Plata stays in his
// branch, in its unit.
const DemoRightsDesk kDemoRightsDesks[] = {
    {-1, "administrador", true, true, true, 3, "01"},
    {2, "operador", true, true, false, 3, "01"},
    {3, "cajero de La Plata", true, false, false, 2, "01"},
};

class DemoRightsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    workplace_.emplace("demo-rights");
    ASSERT_TRUE(workplace_->ready());
  }
  void TearDown() override {
    std::string error;
    data::Security.logIn(data::kDemoAdministrator, error);
    for (const std::string& statement : cleanup_)
      connection_.execute(statement);
    workplace_.reset();
  }

  void logIn(const DemoRightsDesk& desk) {
    std::string error;
    ASSERT_TRUE(data::Security.logIn(desk.user, error)) << error;
    user_.runOnHost([] {
      data::GLO.Id_Sucursal = 1;
      data::GLO.Id_Unid_Negocio = std::string("01");
    });
  }

  void call(std::string name, std::vector<std::string> arguments = {}, runtime::Byte request = 0) {
    user_.call([name = std::move(name), arguments = std::move(arguments), request] {
      data::GlobalRequest = request;
      runtime::DynamicCall::call("KANTOVA", name, arguments);
    });
  }

  std::string value(const std::string& statement, const db::SqlParams& params = {}) {
    return demoRightsCell(connection_.queryValue(statement, params));
  }

  bool shown(const char* use) {
    const runtime::WindowSnapshot window = user_.current();
    const runtime::ControlSnapshot* control = window.find(use);
    return control != nullptr && control->visible;
  }

  bool enabled(const char* use) {
    const runtime::WindowSnapshot window = user_.current();
    const runtime::ControlSnapshot* control = window.find(use);
    return control != nullptr && control->enabled;
  }

  // Opens the client picker and its customisation editor (Ctrl+W); gives
  // the picker's window id.
  std::string openClientPickerEditor() {
    call("CLIENTES:ELEGIR@F");
    const std::string id = user_.waitWindow("Elegir un Cliente").procedure;
    user_.key("Ctrl+W");
    user_.waitWindow(kDemoRightsEditor);
    return id;
  }

  // Chooses the editor's row of a control.
  void chooseControl(const std::string& name) {
    const int rows = user_.rows("?Loc:Controles");
    for (int row = 1; row <= rows; ++row)
      if (user_.cell(row, 2, "?Loc:Controles") == name) {
        user_.row(row, "?Loc:Controles");
        return;
      }
    ADD_FAILURE() << "the editor lists no " << name;
  }

  void forgetCustomisation(const std::string& id) {
    for (const char* table : {"xVentanas_Items_Users", "xVentanas_Items", "xVentanas"})
      connection_.execute(std::string("DELETE FROM ") + table + " WHERE Id_Ventana = ?", {SqlValue::text(id)});
  }

  db::Connection connection_ = demoDatabase();
  runtime::ScriptedUser user_;
  std::vector<std::string> cleanup_;

 private:
  std::optional<testing::DemoWorkplace> workplace_;
};

// Each desk through its day's windows: a contract added and ended again in
// "Contratos del Cliente", a town and a province added, the client picker
// customised for everyone, and the branch the start settles.
TEST_F(DemoRightsTest, EachDemoUserWorksWithTheRightsOfHisProfile) {
  cleanup_.push_back("DELETE FROM TAB_LOCALIDADES WHERE Descripcion STARTING WITH 'Derechos '");
  const std::string remembered = value("SELECT ValorInteger FROM XPARAMETROS WHERE IdParametro = 'Recordar_Suc'");
  cleanup_.push_back("UPDATE XPARAMETROS SET ValorInteger = " + (remembered.empty() ? "0" : remembered) +
                     " WHERE IdParametro = 'Recordar_Suc'");
  const std::string contractsOf4 = "SELECT COUNT(*) FROM CONTRATOS WHERE Id_Cliente = 4";
  for (const DemoRightsDesk& desk : kDemoRightsDesks) {
    SCOPED_TRACE(desk.name);
    logIn(desk);

    // A contract for client 4, added and then ended.
    const std::string before = value(contractsOf4);
    call("CONTRATOS:CLI@Fl", {"4"});
    user_.waitWindow("Contratos:Cli");
    for (const char* button : {"?Insert", "?Change", "?Delete"})
      EXPECT_EQ(shown(button), desk.contracts) << button;
    if (desk.contracts) {
      user_.press("&Agregar");
      user_.waitWindow("Ficha del Contrato");
      user_.type("?CONT:Id_Tipo_Con", "4");
      user_.press("Aceptar");
      user_.waitWindow("Contratos:Cli");
      EXPECT_EQ(std::stoll(value(contractsOf4)), std::stoll(before) + 1);
      user_.press("&Borrar");
      user_.waitWindow("Ficha del Contrato");
      user_.press("Aceptar");
      user_.waitWindow("Contratos:Cli");
    }
    EXPECT_EQ(value(contractsOf4), before);
    user_.press("Salir");
    user_.waitReturn();

    // A town every desk adds, for a client's address.
    const std::string town = std::string("Derechos ") + desk.name;
    call("TAB_LOCALIDADES:FICHA@F", {}, data::InsertRecord);
    user_.waitWindow("Ficha de Localidades");
    user_.type("?LOC:ID_PAIS", "ARG");
    user_.type("?LOC:ID_PROVINCIA", "BA");
    user_.type("?LOC:DESCRIPCION", town);
    user_.press("Aceptar");
    user_.waitReturn();
    EXPECT_EQ(value("SELECT COUNT(*) FROM TAB_LOCALIDADES WHERE Descripcion = ?", {SqlValue::text(town)}), "1");

    // A province, only where the profile keeps the code tables.
    call("TAB_PROVINCIAS:FICHA@F", {}, data::InsertRecord);
    if (desk.provinces) {
      user_.current();
      user_.press("Cancelar");
    } else {
      user_.expectMessage(kDemoRightsNotPermitted);
      user_.answer("&Aceptar");
    }
    user_.waitReturn();

    // The client picker customised for everyone: its "&Elegir" hidden and
    // its caption changed. Without the right the editor stays on the
    // user's own row, which here is also his profile's: nothing is kept.
    const std::string id = openClientPickerEditor();
    EXPECT_EQ(user_.value("?Loc:Global"), desk.configures ? "1" : "0");
    EXPECT_EQ(enabled("?Loc:Global"), desk.configures);
    EXPECT_EQ(enabled("?Loc:Usuario"), desk.configures);
    EXPECT_EQ(enabled("?Loc:Titulo"), desk.configures);
    if (!desk.configures) {
      EXPECT_EQ(user_.value("?Loc:Usuario"), std::to_string(desk.user));
    }
    chooseControl("?ELEGIR");
    if (desk.configures)
      user_.type("?Loc:Titulo", "Socios");
    user_.check("?Loc:Oculto", true);
    user_.check("?Loc:FlagModif", true);
    user_.check("?Loc:ModoTodos", true);
    user_.press("&Guardar");
    if (!desk.configures) {
      EXPECT_NE(user_.message().text.find("requiere el derecho de configuración"), std::string::npos);
      user_.answer("OK");
    }
    user_.press("&Cerrar");
    user_.waitWindow("Elegir un Cliente");
    user_.press("?Close");
    user_.waitReturn();
    const SqlValue window = SqlValue::text(id);
    EXPECT_EQ(value("SELECT Titulo FROM xVentanas WHERE Id_Ventana = ?", {window}),
              desk.configures ? "Socios" : "Elegir un Cliente");
    EXPECT_EQ(value("SELECT Oculto || Flag_Modif || Modo_Todos FROM xVentanas_Items WHERE Id_Ventana = ? AND "
                    "Nombre = '?ELEGIR'",
                    {window}),
              desk.configures ? "111" : "100");
    EXPECT_EQ(value("SELECT COUNT(*) FROM xVentanas_Items_Users WHERE Id_Ventana = ?", {window}), "0");
    forgetCustomisation(id);

    // The branch the start settles, with branch 3 (unit "02") remembered
    // by the workstation for whoever used it last.
    connection_.execute("UPDATE XPARAMETROS SET ValorInteger = 1 WHERE IdParametro = 'Recordar_Suc'");
    frame::XPARAM.clear();
    ASSERT_EQ(frame::XPARAM.Load(), 0);
    classlib::AppIni().Update("Seteos_Pc", "Sucursal_Ult", "3");
    call("SUC:ELEGIR:GLOBAL@F");
    user_.waitReturn();
    user_.runOnHost([&] {
      EXPECT_EQ(data::GLO.Id_Sucursal.get(), desk.branch);
      EXPECT_EQ(std::string(data::GLO.Id_Unid_Negocio.get()), desk.unit);
    });
    connection_.execute("UPDATE XPARAMETROS SET ValorInteger = " + (remembered.empty() ? "0" : remembered) +
                        " WHERE IdParametro = 'Recordar_Suc'");
    frame::XPARAM.clear();
    ASSERT_EQ(frame::XPARAM.Load(), 0);
    if (HasFailure())
      return;
  }
}

}  // namespace
}  // namespace kantova

namespace kantova {
namespace {

// A user without the configuration right customises his own row only, and
// keeps on it what the administrator set for his group: a control his
// group has disabled stays disabled for him, whatever he ticks.
TEST_F(DemoRightsTest, AUserWithoutTheRightKeepsHisGroupsRestrictionsOnHisOwnRow) {
  connection_.execute("INSERT INTO SEG_USER (No, Nombre, Bloquear_Cbtes_Pendientes, Id_Sucursal) VALUES (7, "
                      "'Cajera de la tarde', 0, 2)");
  connection_.execute("INSERT INTO Seg_UserInGroup (UserNo, UGrpNo) VALUES (7, 3)");
  cleanup_.push_back("DELETE FROM Seg_UserInGroup WHERE UserNo = 7");
  cleanup_.push_back("DELETE FROM SEG_USER WHERE No = 7");

  // The administrator disables the picker's first entry for the front desk.
  logIn(kDemoRightsDesks[0]);
  call("CLIENTES:ELEGIR@F");
  const runtime::WindowSnapshot picker = user_.waitWindow("Elegir un Cliente");
  std::string entry;
  for (const runtime::ControlSnapshot& control : picker.controls)
    if (entry.empty() && control.kind == runtime::ControlKind::Entry && control.visible && control.enabled &&
        !control.use.empty())
      entry = control.use;
  ASSERT_FALSE(entry.empty());
  const std::string id = picker.procedure;
  cleanup_.push_back("DELETE FROM xVentanas_Items_Users WHERE Id_Ventana = '" + id + "'");
  cleanup_.push_back("DELETE FROM xVentanas_Items WHERE Id_Ventana = '" + id + "'");
  cleanup_.push_back("DELETE FROM xVentanas WHERE Id_Ventana = '" + id + "'");
  user_.key("Ctrl+W");
  user_.waitWindow(kDemoRightsEditor);
  user_.check("?Loc:Global", false);
  user_.type("?Loc:Usuario", "3");
  chooseControl(entry);
  user_.check("?Loc:Deshabilitado", true);
  user_.check("?Loc:FlagModif", true);
  user_.check("?Loc:ModoTodos", true);
  user_.press("&Guardar");
  user_.press("&Cerrar");
  user_.waitWindow("Elegir un Cliente");
  user_.press("?Close");
  user_.waitReturn();

  // The cashier of the afternoon enables it again on his own row, and
  // retitles it: the title is kept, the restriction too.
  std::string error;
  ASSERT_TRUE(data::Security.logIn(7, error)) << error;
  call("CLIENTES:ELEGIR@F");
  user_.waitWindow("Elegir un Cliente");
  EXPECT_FALSE(enabled(entry.c_str())) << "his group's restriction";
  user_.key("Ctrl+W");
  user_.waitWindow(kDemoRightsEditor);
  EXPECT_EQ(user_.value("?Loc:Usuario"), "7");
  EXPECT_FALSE(enabled("?Loc:Global"));
  chooseControl(entry);
  user_.type("?Loc:Texto", "Mío");
  user_.check("?Loc:Deshabilitado", false);
  user_.check("?Loc:FlagModif", true);
  user_.press("&Guardar");
  EXPECT_EQ(user_.value("?Loc:Deshabilitado"), "1");
  user_.press("&Cerrar");
  user_.waitWindow("Elegir un Cliente");
  user_.press("?Close");
  user_.waitReturn();
  const auto row = [&](int number) {
    return value("SELECT TRIM(Texto) || '/' || Deshabilitado || Flag_Modif FROM xVentanas_Items_Users WHERE "
                 "Id_Ventana = ? AND Id_Usuario = ? AND Nombre = ?",
                 {SqlValue::text(id), SqlValue::integer(number), SqlValue::text(entry)});
  };
  EXPECT_EQ(row(7), "Mío/11");
  EXPECT_EQ(row(3).substr(row(3).find('/')), "/11") << "the group's row is left as it was";

  call("CLIENTES:ELEGIR@F");
  user_.waitWindow("Elegir un Cliente");
  EXPECT_FALSE(enabled(entry.c_str()));
  user_.press("?Close");
  user_.waitReturn();
}

}  // namespace
}  // namespace kantova
