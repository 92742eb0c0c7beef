/*
 * Checks the area menus from the conversion of single rows up to an item running on its own
 * thread. The first tests call the helper functions directly; the rest use the shell fixture,
 * where a test inserts menu rows, queues the person's popup choice, runs a menu and then inspects
 * statements, trace, messages and recorded probe calls. The choice has to be queued before the
 * menu runs, because the popup is answered from that queue. Database name, user and the last query
 * are global state shared between the test and the menu.
 */
#include <algorithm>
#include <utility>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/ErrorClass.h"
#include "platform/classlib/support/PopupClass.h"
#include "frame/services/XParamClass.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/InstallationValues.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/data/lib/XResp.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/KeyCode.h"
#include "shell/Menu_Area.h"
#include "shell/ShellExports.h"
#include "shell/tests/ShellFixture.h"

namespace kantova::shell::testing {
namespace {

bool contains(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// rfind with start position 0 can match at the beginning alone, so this is a prefix test and not a
// search through the text.
bool anyStartsWith(const std::vector<std::string>& texts, const std::string& prefix) {
  return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.rfind(prefix, 0) == 0; });
}

// The column names give positions in the menu answer: 1 is the item's name, 3 its text, 4 the
// separator flag and 11 the level. The other columns play no part in an item.
struct RowCase {
  const char* col1;
  const char* col3;
  const char* col4;
  const char* col11;
  const char* shown;  ///< The item's text: "-" for a separator.
  int level;
};

// Pins the separator rule: "S" counts in either case and with trailing blanks, but "SI" and " S"
// are ordinary items. Item texts lose trailing blanks and gain an "&", so "Ventas   " at level "2"
// becomes "&Ventas" at level 2.
TEST(MenuRowsTest, RowsBecomePopupItems) {
  const RowCase cases[] = {
      {"10", "Clientes", "", "1", "&Clientes", 1},
      {"11", "Ventas   ", "N", "2", "&Ventas", 2},
      {"12", "", "S", "1", "-", 1},
      {"13", "", "s", "2", "-", 2},
      {"14", "", "S  ", "1", "-", 1},
      {"15", "Sí señor", "SI", "1", "&Sí señor", 1},
      {"16", "Con blanco", " S", "3", "&Con blanco", 3},
  };
  classlib::PopupClass popup;
  popup.Init();
  for (const RowCase& c : cases) addMenuRow(popup, c.col1, c.col3, c.col4, c.col11);
  // Separators count as items too, so the total must equal the number of cases before they are
  // looked up by name.
  ASSERT_EQ(popup.GetItems(), static_cast<int>(std::size(cases)));
  for (const RowCase& c : cases) {
    EXPECT_EQ(popup.itemText(c.col1), c.shown) << c.col1;
    EXPECT_EQ(popup.itemLevel(c.col1), c.level) << c.col1;
  }
}

// The name must be a number as a whole, with trailing blanks allowed: "39451   " gives 39451 and
// "12abc" gives 0, not 12. Negative numbers pass, while 99999999999, above the 32-bit maximum of
// 2147483647, also gives 0.
TEST(MenuRowsTest, TheChosenNameIsReadAsAWholeNumber) {
  const std::pair<const char*, runtime::Long> cases[] = {
      {"", 0},         {"39451", 39451}, {"39451   ", 39451}, {"Clientes", 0},
      {"12abc", 0},    {"-", 0},         {"-7", -7},          {"99999999999", 0},
  };
  for (const auto& [name, number] : cases) EXPECT_EQ(chosenMenuNumber(name), number) << '"' << name << '"';
}

// Trailing blanks of the database name are dropped, and double quotes and backslashes are escaped
// for JSON. An apostrophe needs no escape there and stays as it is. Both numbers are written as
// JSON strings.
TEST(MenuRowsTest, TheArgumentIsJsonWhateverTheDatabaseIsCalled) {
  const std::pair<const char*, const char*> cases[] = {
      {"Quelto   ", R"({"Id_Menu":"394","Id_User":"-1","db":"Quelto"})"},
      {"O'Brien \"Sur\"", R"({"Id_Menu":"394","Id_User":"-1","db":"O'Brien \"Sur\""})"},
      {"C:\\Datos\\Base", R"({"Id_Menu":"394","Id_User":"-1","db":"C:\\Datos\\Base"})"},
  };
  for (const auto& [database, json] : cases) EXPECT_EQ(menuArgument(394, -1, database), json) << database;
}

class AreaMenuTest : public ShellTest {};

// Siblings follow their order number and not their id, so 901 (order 1) precedes 900 (order 2).
// The children of 900 come directly after it, before the separator 903. Levels count from the
// menu's direct items: 900 is 1, 902 is 2 and 904 is 3. The menu row 394 itself and item 905 of
// menu 39 are absent.
TEST_F(AreaMenuTest, TheStandInGivesTheItemsDepthFirstInTheirOrder) {
  insertMenuRows({
      {394, 0, "Configuración", 1, "", ""},
      {900, 394, "Segundo", 2, "", ""},
      {901, 394, "Primero", 1, "KANTOVA.DLL", "Clientes:Ficha"},
      {902, 900, "Hijo de segundo", 1, "KANTOVA.DLL", "Clientes:Ficha"},
      {903, 394, "", 3, "", "", "S"},
      {904, 902, "Nieto", 1, "KANTOVA.DLL", "Clientes:Ficha"},
      {905, 39, "De otro menú", 1, "KANTOVA.DLL", "Clientes:Ficha"},
      {906, 394, "Último", 4, "KANTOVA.DLL", "Prueba:Larga"},
  });
  db::Connection& connection = db::ThreadConnection::get();
  // The option says that this EXEC yields rows; the answer is read from them below.
  const db::QueryResult rows = connection.query(
      "EXEC QPJ_Menu ?", {db::SqlValue::text(R"({"Id_Menu":"394","Id_User":"7","db":"PRUEBA"})")},
      {.procedureReturnsRows = true});
  const std::vector<std::vector<std::string>> expected = {
      {"901", "394", "Primero", "N", "1"},         {"900", "394", "Segundo", "N", "1"},
      {"902", "900", "Hijo de segundo", "N", "2"}, {"904", "902", "Nieto", "N", "3"},
      {"903", "394", "", "S", "1"},                {"906", "394", "Último", "N", "1"},
  };
  ASSERT_EQ(rows.rows.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const db::SqlRow& row = rows.rows[i];
    // The size is asserted first because the level is read from index 10, the eleventh column.
    ASSERT_EQ(row.size(), 11u);
    const std::vector<std::string> got = {row[0].value_or(""), row[1].value_or(""), row[2].value_or(""),
                                          row[3].value_or(""), row[10].value_or("")};
    EXPECT_EQ(got, expected[i]) << i;
    // Columns 5 to 10 must be null or empty; value_or makes the two count as the same.
    for (int column = 4; column < 10; ++column) EXPECT_EQ(row[column].value_or(""), "") << i << " " << column;
  }

  // An argument whose menu is not a number, is missing or is not JSON at all gives an empty answer
  // and no failure.
  for (const char* argument : {R"({"Id_Menu":"Clientes"})", R"({"Id_User":"7"})", "no es JSON"})
    EXPECT_TRUE(connection.query("EXEC QPJ_Menu ?", {db::SqlValue::text(argument)}, {.procedureReturnsRows = true})
                    .rows.empty())
        << argument;
}

// Every row of the menu statement's answer is an item, in order, one
// without an item number too; an answer without rows adds none.
TEST_F(AreaMenuTest, EveryRowOfTheAnswerBecomesAnItem) {
  // Builds a one-row SELECT with eleven columns, like the procedure's answer. "SELECT " has 7
  // characters, so a comma precedes every column but the first. The common cast gives the rows
  // matching types when they are joined with UNION ALL, and RDB$DATABASE is Firebird's table of a
  // single row.
  const auto row = [](const char* col1, const char* col3, const char* col4, const char* col11) {
    std::string select = "SELECT ";
    const char* columns[] = {col1, "", col3, col4, "", "", "", "", "", "", col11};
    for (const char* column : columns)
      select += std::string(select.size() > 7 ? ", " : "") + "CAST('" + column + "' AS VARCHAR(100))";
    return select + " FROM RDB$DATABASE";
  };
  const struct {
    std::string statement;
    std::vector<std::pair<std::string, int>> items;  ///< Text and level of each item.
  } cases[] = {
      {row("40", "Con número", "N", "1") + " UNION ALL " + row("", "Sin número", "N", "2") + " UNION ALL " +
           row("", "", "S", "1"),
       {{"&Con número", 1}, {"&Sin número", 2}, {"-", 1}}},
      {row("40", "Ninguna", "N", "1") + " WHERE 1 = 0", {}},
  };
  for (const auto& c : cases) {
    // The answer is passed on through shared state: this call leaves the rows that addMenuAnswer
    // then reads, so nothing may run another statement between them.
    ASSERT_EQ(data::XRESP_ROWSET(c.statement), 0) << c.statement;
    classlib::PopupClass popup;
    popup.Init();
    addMenuAnswer(popup);
    std::vector<std::pair<std::string, int>> items;
    // Items are counted from 1 and reached by position, because a row with an empty first column
    // gives no name to look up.
    for (int number = 1; number <= popup.GetItems(); ++number)
      items.emplace_back(popup.itemText(popup.itemName(number)), popup.itemLevel(popup.itemName(number)));
    EXPECT_EQ(items, c.items) << c.statement;
  }
}

struct StatementCase {
  const char* exportName;
  runtime::Long user;
  const char* database;
  const char* statement;
};

// Runs the menus through their exported names, so the registration is tested together with the
// menu number behind each name. The blanks after "Quelto" must be gone from the statement.
TEST_F(AreaMenuTest, EveryMenuAsksForItsOwnItemsInTheSuitesWords) {
  const StatementCase cases[] = {
      {"MENU:CONFIG@F", -1, "PRUEBA", R"(EXEC QPJ_Menu '{"Id_Menu":"394","Id_User":"-1","db":"PRUEBA"}')"},
      {"MENU:VENTAS@F", 7, "Quelto   ", R"(EXEC QPJ_Menu '{"Id_Menu":"39","Id_User":"7","db":"Quelto"}')"},
      {"MENU:CLIENTES@F", 12, "PRUEBA", R"(EXEC QPJ_Menu '{"Id_Menu":"331","Id_User":"12","db":"PRUEBA"}')"},
      {"MENU:COMPRAS@F", -1, "PRUEBA", R"(EXEC QPJ_Menu '{"Id_Menu":"142","Id_User":"-1","db":"PRUEBA"}')"},
      {"MENU:TESO@F", -1, "PRUEBA", R"(EXEC QPJ_Menu '{"Id_Menu":"184","Id_User":"-1","db":"PRUEBA"}')"},
      {"MENU:CONTAB@F", -1, "PRUEBA", R"(EXEC QPJ_Menu '{"Id_Menu":"276","Id_User":"-1","db":"PRUEBA"}')"},
      {"MENU:STOCK@F", -1, "PRUEBA", R"(EXEC QPJ_Menu '{"Id_Menu":"244","Id_User":"-1","db":"PRUEBA"}')"},
      {"MENU:LOGISTICA@F", -1, "PRUEBA", R"(EXEC QPJ_Menu '{"Id_Menu":"534","Id_User":"-1","db":"PRUEBA"}')"},
  };
  runtime::ExportTable table;
  registerShellExports(table);
  for (const StatementCase& c : cases) {
    // The entry is checked before use, since the lambda below calls through this pointer.
    const runtime::ExportEntry* entry = table.find(c.exportName);
    ASSERT_NE(entry, nullptr) << c.exportName;
    // User and database are global settings, so they must be in place before the menu builds its
    // argument.
    data::Security.setUser(c.user, "prueba");
    data::InstallationValues::setHostValue("DB", "DB", c.database);
    // The caller's registered name heads the trace: a menu registers none.
    user_.call([entry] {
      classlib::AppErrors().SetProcedureName("NavBarra:Erp");
      entry->function({});
      classlib::AppErrors().SetProcedureName();
    });
    user_.waitReturn();
    // The same text must appear in three places: among the statements run, in the global query
    // field and in the trace.
    EXPECT_TRUE(contains(statements(), c.statement)) << c.exportName;
    EXPECT_EQ(data::GLO.QUERY.get(), c.statement);
    EXPECT_TRUE(contains(trace(), c.statement)) << c.exportName;
  }
  // Puts the global user back to none, so the last case's user does not carry over into later
  // tests.
  data::Security.setUser(data::SSEC::SecurityClass::NoUser, "");
  const std::vector<std::string> lines = trace();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "Ingreso al Procedimiento: NavBarra:Erp");
  EXPECT_TRUE(user_.messages().empty());
}

// Follows one choice to its end. The stored procedure "clientes:ficha   " loses its blanks, is put
// in upper case and gets the suffix "@F", which makes CLIENTES:FICHA@F. The item lies one level
// below another, so nested items must be reachable too.
TEST_F(AreaMenuTest, AChosenItemReachesTheDynamicCallOnAThreadOfItsOwn) {
  insertMenuRows({
      {39401, 394, "Empresa", 1, "", ""},
      {39451, 39401, "Ficha", 1, "KANTOVA.DLL", "clientes:ficha   "},
  });
  user_.queuePopup("Ficha");
  runMenu(394);
  const std::vector<ProbeCall> calls = probeCalls(1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].procedure, "CLIENTES:FICHA@F");
  // The menu's own thread is number 1, so any other number shows that the item was started apart
  // from it.
  EXPECT_NE(calls[0].thread, 1);
  // The query field shows the lookup with the database prefix and the number filled in, while the
  // statement really run, checked below, has no prefix and takes the number as a parameter.
  EXPECT_EQ(data::GLO.QUERY.get(), "SELECT M.Dll,M.DLL_Proc FROM Quelto.dbo.Seg_Menu M WHERE M.Id_Menu = 39451");
  // The trace line is written on the item's thread, so the test waits for it before comparing the
  // whole trace.
  EXPECT_TRUE(waitTraced("Llamada dinámica a CLIENTES:FICHA@F de KANTOVA.DLL: código 0"));
  // The menu's steps in their order: its entry line and statement, then the
  // item's thread; the lookup is not traced.
  EXPECT_EQ(trace(), (std::vector<std::string>{
                         "Ingreso al Procedimiento:",
                         R"(EXEC QPJ_Menu '{"Id_Menu":"394","Id_User":"-1","db":"PRUEBA"}')",
                         "Ingreso al Procedimiento:",
                         "Llamada dinámica a CLIENTES:FICHA@F de KANTOVA.DLL: código 0",
                     }));
  std::vector<std::string> ran = statements();
  // Guards the erase below, which steps back four entries from the end. Earlier statements come
  // from preparing the test and are left out of the comparison.
  ASSERT_GE(ran.size(), 4u);
  ran.erase(ran.begin(), ran.end() - 4);
  EXPECT_EQ(ran, (std::vector<std::string>{
                     "SET TRANSACTION ISOLATION LEVEL READ COMMITTED",
                     "SET TRANSACTION LOCK TIMEOUT 15",
                     R"(EXEC QPJ_Menu '{"Id_Menu":"394","Id_User":"-1","db":"PRUEBA"}')",
                     "SELECT M.Dll,M.DLL_Proc FROM dbo.Seg_Menu M WHERE M.Id_Menu = ?",
                 }));
  EXPECT_TRUE(user_.errors().empty());
  EXPECT_TRUE(user_.messages().empty());
}

// A choice made with the right mouse button runs the item as any other and
// says nothing: no favourite is stored from a menu, so none is announced.
TEST_F(AreaMenuTest, EveryMenuRunsARightButtonChoiceWithoutAWord) {
  // Each menu gets one item whose id is the menu number times 100 plus 1, such as 39401 for menu
  // 394. The ids therefore differ between menus, and the query checked in the loop shows which
  // item was looked up.
  std::vector<MenuRow> rows;
  for (const AreaMenu& menu : kAreaMenus)
    rows.push_back({menu.menuNumber * 100 + 1, menu.menuNumber, "Ficha", 1, "KANTOVA.DLL", "Clientes:Ficha"});
  insertMenuRows(rows);
  for (const AreaMenu& menu : kAreaMenus) {
    user_.queuePopup("Ficha", runtime::keys::MouseRight);
    runMenu(menu.menuNumber);
    EXPECT_EQ(data::GLO.QUERY.get(), "SELECT M.Dll,M.DLL_Proc FROM Quelto.dbo.Seg_Menu M WHERE M.Id_Menu = " +
                                         std::to_string(menu.menuNumber * 100 + 1))
        << menu.exportName;
  }
  // Waits for as many calls as there are menus, because the items run on their own threads and may
  // finish after the loop.
  EXPECT_EQ(probeCalls(std::size(kAreaMenus)).size(), std::size(kAreaMenus));
  EXPECT_TRUE(user_.errors().empty());
  EXPECT_TRUE(user_.messages().empty());
}

// Both fields are needed to start an item, and one made of blanks counts as missing.
TEST_F(AreaMenuTest, AnItemWithoutLibraryOrProcedureStartsNothing) {
  insertMenuRows({
      {39461, 394, "Sin librería", 1, "  ", "Clientes:Ficha"},
      {39462, 394, "Sin procedimiento", 2, "KANTOVA.DLL", "   "},
  });
  for (const char* item : {"Sin librería", "Sin procedimiento"}) {
    user_.queuePopup(item);
    runMenu(394);
  }
  EXPECT_TRUE(user_.errors().empty());
  // Proving that nothing runs takes a limited wait, since a wrongly started thread could report
  // late. The trace check after it covers an attempt that never reached the probe.
  EXPECT_TRUE(probeCalls(1, kNoCallWait).empty());
  EXPECT_FALSE(anyStartsWith(trace(), "Llamada dinámica"));
  EXPECT_TRUE(user_.messages().empty());
}

// The name holds an apostrophe and double quotes, which matter to SQL and to JSON respectively.
// The item can be chosen only if the menu number was still read from the argument.
TEST_F(AreaMenuTest, ADatabaseNameWithQuotesStillGivesTheMenu) {
  insertMenuRows({{39451, 394, "Ficha", 1, "KANTOVA.DLL", "Clientes:Ficha"}});
  data::InstallationValues::setHostValue("DB", "DB", "O'Brien \"Sur\"");
  user_.queuePopup("Ficha");
  runMenu(394);
  EXPECT_TRUE(user_.errors().empty());
  EXPECT_EQ(probeCalls(1).size(), 1u);
  EXPECT_TRUE(contains(statements(), R"(EXEC QPJ_Menu '{"Id_Menu":"394","Id_User":"-1","db":"O'Brien "Sur""}')"));
}

// The queued choice cannot be found in an empty popup, and the resulting error is what proves that
// the popup was still shown after the failure.
TEST_F(AreaMenuTest, AFailedMenuStatementStillAsksAnEmptyPopup) {
  insertMenuRows({{39451, 394, "Ficha", 1, "KANTOVA.DLL", "Clientes:Ficha"}});
  // A name longer than the procedure's argument makes the engine refuse it.
  data::InstallationValues::setHostValue("DB", "DB", std::string(9000, 'x'));
  user_.queuePopup("Ficha");
  runMenu(394);
  const std::vector<std::string> errors = user_.errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "El menú no tiene la opción \"Ficha\"");
  EXPECT_TRUE(probeCalls(1, kNoCallWait).empty());
  EXPECT_TRUE(user_.messages().empty());
}

TEST_F(AreaMenuTest, ARefusedConnectionSettingIsToldAndTheMenuGoesOn) {
  insertMenuRows({{39451, 394, "Ficha", 1, "KANTOVA.DLL", "Clientes:Ficha"}});
  // A negative lock timeout is no setting the engine takes.
  db::ThreadConnection::get().execute("DELETE FROM XPARAMETROS WHERE IdParametro = 'LockTimeOut'");
  // The in-memory parameters are cleared, the new value is stored and then loaded again, so the
  // menu sees -5 and not a value read earlier.
  frame::XPARAM.clear();
  ASSERT_EQ(frame::XPARAM.Insert("LockTimeOut", "DECIMAL", "prueba", runtime::Value(runtime::Decimal::fromText("-5"))),
            0);
  ASSERT_EQ(frame::XPARAM.Load(), 0);
  user_.queuePopup("Ficha");
  // Started with call and not runMenu, because the menu stops at its message and the test must be
  // free to answer it.
  user_.call([] { Menu_Area(394); });
  const runtime::MessageRequest message = user_.message();
  EXPECT_EQ(message.text, "Error al setear el lock time out|Parámetro \"LockTimeOut\": -5 segundos");
  EXPECT_EQ(message.title, "Error");
  // The answer has to come before waitReturn; in the other order the test would wait for a menu
  // that is itself waiting for the answer.
  user_.answer("OK");
  user_.waitReturn();
  EXPECT_EQ(probeCalls(1).size(), 1u);
  // The count includes the message answered above, so the refused setting was told once.
  EXPECT_EQ(user_.messages().size(), 1u);
}

// The second menu opens while the first item is still running, so an item must not hold up the
// menus. The second row writes its library with a path and in lower case, and must still reach the
// same procedure.
TEST_F(AreaMenuTest, ItemsOfTwoMenusRunSideBySide) {
  insertMenuRows({
      {39491, 394, "Larga uno", 1, "KANTOVA.DLL", "Prueba:Larga"},
      {3991, 39, "Larga dos", 1, ".\\kantova.dll", "prueba:larga"},
  });
  user_.queuePopup("Larga uno");
  runMenu(394);
  user_.queuePopup("Larga dos");
  runMenu(39);
  const std::vector<ProbeCall> calls = probeCalls(2);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_NE(calls[0].thread, calls[1].thread);
  // Both calls must have seen two running at once, which proves that they overlapped; different
  // thread numbers alone would also fit one running after the other.
  for (const ProbeCall& call : calls) {
    EXPECT_NE(call.thread, 1);
    EXPECT_EQ(call.runningTogether, 2);
  }
}

}  // namespace
}  // namespace kantova::shell::testing
