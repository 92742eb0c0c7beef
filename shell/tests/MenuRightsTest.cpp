// Who sees what: the menu procedure gives each user the items his profiles
// reach, and the area menus, the navigation bar, the frame menu's trees, its
// search and the favourites offer only those.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dictionary/shell/ShellDictionary.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/MenuQueue.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/host/HostFrameMenu.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Runtime.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/WindowSnapshot.h"
#include "shell/BarraHerr.h"
#include "shell/NavBarra_Erp.h"
#include "shell/ShellExports.h"
#include "shell/tests/ShellFixture.h"

namespace kantova::shell::testing {
namespace {

using db::SqlValue;

// Values are bound to the question marks in their order; the empty default serves statements
// without any.
void execute(const std::string& statement, const std::vector<SqlValue>& values = {}) {
  db::ThreadConnection::get().execute(statement, values);
}

void grant(runtime::Long profile, runtime::Long menu) {
  execute("INSERT INTO SEG_MENU_GRUPOS (Id_Grupo, Id_Menu) VALUES (?, ?)",
          {SqlValue::integer(profile), SqlValue::integer(menu)});
}

// The user comes first here, whereas grant() starts with the profile. Both parameters have the
// same type, so swapped arguments would compile and store a wrong membership.
void member(runtime::Long user, runtime::Long profile) {
  execute("INSERT INTO Seg_UserInGroup (UserNo, UGrpNo) VALUES (?, ?)",
          {SqlValue::integer(user), SqlValue::integer(profile)});
}

// The numbers of the rows QPJ_Menu gives for one menu and user, in order.
std::vector<std::string> menuRows(const std::string& user, int menu = 394) {
  // Builds the procedure's one argument, for example
  // {"Id_Menu":"394","Id_User":"50","db":"PRUEBA"}. The user is text so that a case can send "x",
  // but it is not escaped, so a name with quotes would break the JSON.
  const std::string argument =
      R"({"Id_Menu":")" + std::to_string(menu) + R"(","Id_User":")" + user + R"(","db":"PRUEBA"})";
  const db::QueryResult rows = db::ThreadConnection::get().query(
      "EXEC QPJ_Menu ?", {SqlValue::text(argument)}, {.procedureReturnsRows = true});
  std::vector<std::string> numbers;
  // The first column is the row's number; a null there would show up as an empty text in the
  // comparison.
  for (const db::SqlRow& row : rows.rows) numbers.push_back(row.at(0).value_or(""));
  return numbers;
}

class MenuRightsTest : public ShellTest {};

// A right on a row gives what is under it; a group shows for an item under
// it; a separator stands only between rows that show, once; a user none of
// whose profiles has a right gets profile 0's.
TEST_F(MenuRightsTest, TheMenuProcedureGivesEachUserWhatHisProfilesReach) {
  // Each row gives its number, its parent, its text, its place under the parent, the library and
  // the procedure, with S marking a separator. Numbers do not follow the places: 901 stands before
  // 900. Separators 907 and 908 are neighbours, and 910 stands before the last group.
  insertMenuRows({
      {901, 394, "Primero", 1, "KANTOVA.DLL", "Prueba:Uno"},
      {900, 394, "Grupo", 2, "", ""},
      {902, 900, "Hijo", 1, "KANTOVA.DLL", "Prueba:Dos"},
      {906, 900, "Otro hijo", 2, "KANTOVA.DLL", "Prueba:Tres"},
      {903, 394, "", 3, "", "", "S"},
      {904, 394, "Tercero", 4, "KANTOVA.DLL", "Prueba:Cuatro"},
      {907, 394, "", 5, "", "", "S"},
      {908, 394, "", 6, "", "", "S"},
      {909, 394, "Cuarto", 7, "KANTOVA.DLL", "Prueba:Cinco"},
      {910, 394, "", 8, "", "", "S"},
      {911, 394, "Grupo vacío", 9, "", ""},
      {912, 911, "Sin permiso", 1, "KANTOVA.DLL", "Prueba:Seis"},
  });
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> rights;   ///< Profile and menu row.
    std::vector<std::pair<int, int>> members;  ///< User and profile.
    const char* user;
    std::vector<std::string> rows;
  };
  // All the rows but 907: of two separators in a row the later one stays. The items of a group
  // follow it directly, before the next row of the upper level.
  const std::vector<std::string> everything = {"901", "900", "902", "906", "903", "904",
                                               "908", "909", "910", "911", "912"};
  // With rights on 900 and 909, group 900 brings 902 and 906. Of the separators 903, 907 and 908
  // between it and 909 just the last remains, and 910 goes because nothing shows after it. The
  // first case has no rights stored at all and gives everything; the last has one, for a profile
  // user 51 lacks, and gives nothing.
  const Case cases[] = {
      {"sin derechos en la instalación", {}, {}, "50", everything},
      {"el área entera", {{7, 394}}, {{50, 7}}, "50", everything},
      {"un ítem de un grupo", {{7, 902}}, {{50, 7}}, "50", {"900", "902"}},
      {"un grupo y un ítem",
       {{7, 900}, {7, 909}},
       {{50, 7}},
       "50",
       {"900", "902", "906", "908", "909"}},
      {"dos perfiles", {{7, 901}, {8, 904}}, {{50, 7}, {50, 8}}, "50", {"901", "903", "904"}},
      {"sin perfil: el perfil 0", {{0, 904}, {7, 901}}, {}, "51", {"904"}},
      {"un perfil sin derechos: el perfil 0", {{0, 904}, {7, 901}}, {{52, 9}}, "52", {"904"}},
      {"con derechos propios, no los del perfil 0", {{0, 904}, {7, 901}}, {{50, 7}}, "50", {"901"}},
      {"un usuario que no es un número: el perfil 0",
       {{0, 909}, {7, 901}},
       {{50, 7}},
       "x",
       {"909"}},
      {"sin nada", {{7, 912}}, {{50, 7}}, "51", {}},
  };
  for (const Case& c : cases) {
    // Both tables start empty for each case. A right left from the case before would change the
    // result, above all for the users that fall back on profile 0.
    execute("DELETE FROM SEG_MENU_GRUPOS");
    execute("DELETE FROM Seg_UserInGroup");
    for (const auto& [profile, menu] : c.rights) grant(profile, menu);
    for (const auto& [user, profile] : c.members) member(user, profile);
    EXPECT_EQ(menuRows(c.user), c.rows) << c.what;
  }
}

// One user, the exported area menu he opens and the texts its popup must hold, in order and with
// their ampersands.
struct AreaCase {
  runtime::Long user;
  const char* exportName;
  std::vector<std::string> items;
};

// The demo's users through the area menus, as each sees the popup.
TEST_F(MenuRightsTest, EachDemoUserSeesHisOwnAreaMenus) {
  dictionary::loadMenuDemoData(db::ThreadConnection::get());
  const std::vector<std::string> configuration = {
      "&Empresa", "&Sucursales", "&Unidades de negocio", "&Sedes",
      "-",        "&Idiomas",    "&Impresoras",          "&Tipos de teléfono"};
  const std::vector<std::string> clients = {"&Clientes",
                                            "&Nuevo cliente",
                                            "&Contratos de un cliente",
                                            "&Facturar un contrato",
                                            "&Seleccionador de clientes y contratos",
                                            "&Ficha reducida de un cliente",
                                            "&Ficha anterior de un cliente",
                                            "-",
                                            "&Tipos de documento",
                                            "&Motivos de estado",
                                            "&Estados de clientes",
                                            "&Tipos de clientes",
                                            "-",
                                            "&Geografía",
                                            "&Países",
                                            "&Provincias",
                                            "&Localidades",
                                            "&Zonas"};
  const std::vector<std::string> frontDesk = {"&Clientes", "&Nuevo cliente",
                                              "&Contratos de un cliente", "&Facturar un contrato"};
  // An empty list does not mean that no popup comes: the loop expects one more popup for these
  // users too, but with no items in it.
  const AreaCase cases[] = {
      {-1, "MENU:CONFIG@F", configuration},
      {-1, "MENU:CLIENTES@F", clients},
      {2, "MENU:CONFIG@F", {}},
      {2, "MENU:CLIENTES@F", clients},
      {3, "MENU:CONFIG@F", {}},
      {3, "MENU:CLIENTES@F", frontDesk},
      {3,
       "MENU:VENTAS@F",
       {"&Facturar un contrato", "&Comprobantes", "&Borrar un comprobante",
        "&Cambiar el estado de un comprobante", "&Cambiar el cliente de un comprobante",
        "&Desaplicar un comprobante"}},
      {7, "MENU:CLIENTES@F", {}},
  };
  runtime::ExportTable table;
  registerShellExports(table);
  for (const AreaCase& c : cases) {
    const runtime::ExportEntry* entry = table.find(c.exportName);
    ASSERT_NE(entry, nullptr) << c.exportName;
    // The menu reads the rights of the user set here, so this has to come before the call.
    data::Security.setUser(c.user, "prueba");
    const std::size_t before = user_.popupsShown().size();
    user_.call([entry] { entry->function({}); });
    user_.waitReturn();
    const std::vector<std::vector<std::string>> popups = user_.popupsShown();
    // Popups add up over the loop, so one more than before proves that the last one belongs to
    // this case and not to the previous user.
    ASSERT_EQ(popups.size(), before + 1) << c.user << " " << c.exportName;
    std::vector<std::string> items = popups.back();
    // An empty popup is asked with no text at all.
    std::erase(items, "");
    EXPECT_EQ(items, c.items) << c.user << " " << c.exportName;
  }
  // The user is shared by the whole process, so the tests that follow must not inherit user 7.
  data::Security.setUser(-1, "prueba");
  EXPECT_TRUE(user_.errors().empty());
}

// The frame's menu of the headless host and the desktop: the items whose
// procedure the user may run through the menu table.
const runtime::ExportTable& noExports() {
  // Static, so that the reference handed to the installed frame menu stays valid beyond a single
  // test. Nothing is registered in it.
  static const runtime::ExportTable table;
  return table;
}

std::vector<std::string> shownFrameMenu() {
  std::vector<std::string> texts;
  // Hidden rows stay in the queue and are marked by Oculto, so they are skipped here. A row
  // without a description is a separator and is written "-", the same way as in the full list it
  // is compared with.
  for (const data::MenuEntry& row : data::Q_MENU.rows())
    if (row.Oculto != 1) texts.push_back(row.Descripcion.empty() ? "-" : row.Descripcion);
  return texts;
}

class MenuRightsBarTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    dictionary::loadMenuDemoData(db::ThreadConnection::get());
    // Favourites are stored per user in this table. Emptying it leaves the bar with just those
    // that a test inserts.
    execute("DELETE FROM BarraHerr_Usuarios");
    data::GLO.SISTEMA = "PRUEBA";
    host::installHostFrameMenu(noExports());
  }
  void TearDown() override {
    // The frame menu and the user are put back before the base class takes down what they were set
    // up on.
    host::removeHostFrameMenu();
    data::Security.setUser(-1, "prueba");
    ShellTest::TearDown();
  }
  // Both steps are needed: the first changes the current user, the second marks the frame menu's
  // rows for him. With the first alone the queue would still show the previous user's menu.
  void asUser(runtime::Long user) {
    data::Security.setUser(user, "prueba");
    host::applyMenuRights(user, "PRUEBA");
  }
};

TEST_F(MenuRightsBarTest, TheFrameMenuShowsEachUserWhatHeMayRun) {
  // The full list is taken from the host's menu itself, so an item added there does not have to be
  // repeated here.
  const std::vector<std::string> all = [] {
    std::vector<std::string> texts;
    for (const host::HostMenuRow& row : host::hostFrameMenu())
      texts.push_back(row.entry.Descripcion.empty() ? "-" : row.entry.Descripcion);
    return texts;
  }();
  const std::vector<std::string> backOffice = [&] {
    std::vector<std::string> texts = all;
    // Each text must match the menu exactly, with the ampersand in its place, because erase needs
    // an element that was found. The first match is the one removed.
    for (const char* gone :
         {"Con&figuración", "&Sucursales", "&Idiomas", "I&mpresoras", "Tipos de &teléfono"})
      texts.erase(std::find(texts.begin(), texts.end(), gone));
    return texts;
  }();
  const std::pair<runtime::Long, std::vector<std::string>> cases[] = {
      {-1, all},
      {2, backOffice},
      {3,
       {"&Recepción", "&Clientes", "&Nuevo cliente", "C&ontratos de un cliente",
        "&Facturar un contrato", "Co&mprobantes", "&Borrar un comprobante",
        "Cambiar el &estado de un comprobante", "Cambiar el &cliente de un comprobante",
        "&Desaplicar un comprobante"}},
      {7, {}},
  };
  for (const auto& [user, shown] : cases) {
    asUser(user);
    EXPECT_EQ(shownFrameMenu(), shown) << user;
  }

  // The menu search offers what shows, and nothing of what does not.
  asUser(3);
  // User 3 is still in force. The search ignores upper and lower case, as "cliente" finds
  // "&Clientes", and it matches inside the text, as in "C&ontratos de un cliente".
  std::vector<std::string> found;
  for (const MenuMatch& match : menuMatches("cliente", data::Q_MENU.rows()))
    found.push_back(match.text);
  EXPECT_EQ(found,
            (std::vector<std::string>{"&Clientes", "&Nuevo cliente", "C&ontratos de un cliente",
                                      "Cambiar el &cliente de un comprobante"}));
  // Typing the name of an entry outside the user's own list finds nothing.
  EXPECT_TRUE(menuMatches("países", data::Q_MENU.rows()).empty());
}

// The navigation bar offers the areas the user may use something of, one
// under the other, his menu tree, and the favourites he may still run.
TEST_F(MenuRightsBarTest, TheNavigationBarOffersTheUsersAreasTreeAndFavourites) {
  // Two favourites for user 3, at places 1 and 2. He may still run the first but not the second,
  // so the bar is expected to show one row below.
  for (const auto& [control, description] : {std::pair{-30, "Clientes"}, std::pair{-24, "Países"}})
    execute(
        "INSERT INTO BarraHerr_Usuarios (Id_Usuario, Sistema, Nro_Control, Pos, Descripcion) "
        "VALUES (?, ?, ?, ?, ?)",
        {SqlValue::integer(3), SqlValue::text("PRUEBA"), SqlValue::integer(control),
         SqlValue::integer(control == -30 ? 1 : 2), SqlValue::text(description)});
  const std::pair<runtime::Long, std::vector<std::string>> cases[] = {
      {-1,
       {"Clientes", "Ventas", "Compras", "Tesorería", "Contabilidad", "Stock", "Logística",
        "Configuración"}},
      {2, {"Clientes", "Ventas", "Compras", "Tesorería", "Contabilidad", "Stock", "Logística"}},
      {3, {"Clientes", "Ventas"}},
  };
  for (const auto& [user, areas] : cases) {
    asUser(user);
    // Started on its own thread because the bar stays open while the test looks at it. The number
    // is kept to check at the end that the thread is gone.
    const int thread = user_.start([] { NavBarra_Erp(); });
    user_.waitWindow("Navegación");
    const runtime::WindowSnapshot bar = user_.current();
    std::vector<std::string> shown;
    // The expected height of the next visible button. It starts at 18 and grows by 27: user 3 has
    // Clientes at 18 and Ventas at 45, while user -1 has Configuración, his eighth, at 207.
    int top = 18;
    for (const char* use : {"?CLIENTES", "?VENTAS", "?COMPRAS", "?TESORERIA", "?CONTABILIDAD",
                            "?STOCK", "?LOGISTICA", "?CONFIGURACION"}) {
      const runtime::ControlSnapshot* button = bar.find(use);
      ASSERT_NE(button, nullptr) << use;
      // A button the user may not use is still in the window, just not visible. Skipping it before
      // the height grows is what checks that no gap is left in its place.
      if (!button->visible) continue;
      shown.push_back(button->text);
      EXPECT_EQ(button->at.y, top) << user << " " << use;
      top += 27;
    }
    EXPECT_EQ(shown, areas) << user;
    if (user == 3) {
      EXPECT_EQ(user_.rows("?FAVORITOS"), 1);
      EXPECT_EQ(user_.cell(1, 1, "?FAVORITOS"), "Clientes");
      user_.key("Ctrl+0");
      std::vector<std::string> tree;
      // A new snapshot is needed, since the one in bar was taken before the key was pressed.
      const runtime::WindowSnapshot withTree = user_.current();
      for (const auto& row : withTree.find("?ARBOL")->cells) tree.push_back(row.at(0));
      // As many rows as the frame menu shows user 3 in the test before. The texts carry no
      // ampersands here.
      EXPECT_EQ(tree.size(), 10u);
      EXPECT_EQ(std::count(tree.begin(), tree.end(), "Países"), 0);
      EXPECT_EQ(std::count(tree.begin(), tree.end(), "Recepción"), 1);
    }
    user_.press("?CLOSE");
    user_.waitClosed();
    // The window closes before its thread has ended. Waiting for the end keeps this user's bar
    // from overlapping with the next one's, for which the user is changed.
    EXPECT_TRUE(runtime::eventually([&] { return !runtime::Threads::running(thread); })) << user;
  }
  EXPECT_TRUE(user_.errors().empty());
}

}  // namespace
}  // namespace kantova::shell::testing
