// The menu tree: texts, tree rows from the host's menu, the module buttons,
// a missing menu, and two windows keeping their own trees.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/data/lib/MenuQueue.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "platform/runtime/window/WindowSnapshot.h"
#include "shell/MenuTreeClass.h"
#include "shell/tests/ShellFixture.h"

namespace kantova::shell::testing {
namespace {

using data::MenuEntry;
using namespace std::chrono_literals;

// Trailing blanks go along with the mark: "Fin&   " gives "Fin". A second mark stays, so
// "P&r&ovincias" keeps the one before the "o", and "A&&B" still shows one.
TEST(MenuTreeTextTest, StripAmpersandTakesOnlyTheFirstMark) {
  const std::pair<const char*, const char*> cases[] = {
      {"&Clientes", "Clientes"},       {"Con&figuración", "Configuración"}, {"A&&B", "A&B"},
      {"P&r&ovincias", "Pr&ovincias"}, {"Sin marca   ", "Sin marca"},       {"", ""},
      {"&", ""},                       {"Fin&   ", "Fin"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(MenuTreeClass::StripAmpersand(text), shown) << text;
  // The result is cut to 550 characters: 600 go in and 550 come back.
  EXPECT_EQ(MenuTreeClass::StripAmpersand(std::string(600, 'x')).size(), 550u);
}

// Without a tab the trailing blanks are trimmed, but blanks standing before a tab are kept: "Con
// blanco \tF2" gives "Con blanco " with its blank.
TEST(MenuTreeTextTest, CutTextEndsAtTheFirstTab) {
  const std::pair<const char*, const char*> cases[] = {
      {"Países\tCtrl+P", "Países"}, {"Sin atajo   ", "Sin atajo"}, {"\tCtrl+X", ""},
      {"Uno\tDos\tTres", "Uno"},    {"", ""},                       {"Con blanco \tF2", "Con blanco "},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(MenuTreeClass::CutText(text), shown) << text;
  // A row's text goes through both cuts: the mark, the shortcut after the tab and the blanks are
  // all gone.
  EXPECT_EQ(menuRowText("&Países\tCtrl+P   "), "Países");
}

// A menu of two modules: numbers descend in menu order, as the host numbers them.
std::vector<MenuEntry> sampleMenu() {
  // Each entry gives its own number, its parent's, the text and the kind, and ends with the hidden
  // flag. Parent -1 is the top level. Kind 19 shows as a menu and 20 as an item, an item with
  // empty text shows as a separator, and kind 17 gets no row.
  return {
      {-2, -1, "&Clientes", 19, 0, 0},
      {-3, -2, "&Estados\tCtrl+E", 20, 0, 0},
      {-4, -2, "", 20, 0, 0},
      {-5, -2, "&Oculto", 20, 0, 1},
      {-6, -2, "&Informes", 19, 0, 0},
      {-7, -6, "&Saldos", 20, 0, 0},
      {-8, -2, "Línea", 17, 0, 0},
      {-9, -1, "&Tablas", 19, 0, 0},
      {-10, -9, "&Geografía", 19, 0, 1},
      {-11, -10, "&Países", 20, 0, 0},
      {-12, -9, "&Monedas", 20, 0, 0},
  };
}

// The part of a tree node that the tests compare. The icon is 1 for a menu, 2 for an item and 3
// for a separator.
struct NodeRow {
  std::string text;
  int icon;
  int level;
  int control;
};

std::vector<NodeRow> nodeRows(const MenuTreeQueue& tree) {
  std::vector<NodeRow> rows;
  for (const MenuTreeNode& node : tree) rows.push_back({node.DESCRIPCION, node.ICONO, node.NIVEL, node.NRO_CONTROL});
  return rows;
}

bool operator==(const NodeRow& a, const NodeRow& b) {
  return a.text == b.text && a.icon == b.icon && a.level == b.level && a.control == b.control;
}
// Used by gtest to print a failed comparison. The text is cut to 20 characters because a
// separator's runs to 1000.
std::ostream& operator<<(std::ostream& out, const NodeRow& r) {
  return out << '{' << r.text.substr(0, 20) << ',' << r.icon << ',' << r.level << ',' << r.control << '}';
}

// The row text expected for an entry with empty text, as long as the s1000 picture in the probe's
// list format.
const std::string kSeparator(1000, '-');

// Levels count the parents in the menu, not the rows shown: "Países" stays at level 3 (-11, -10,
// -9) although its parent "Geografía" has no row.
TEST(MenuTreeRowsTest, TheWholeMenuLeavesOutHiddenRowsAndOtherKindsInDescendingOrder) {
  std::vector<MenuEntry> menu = sampleMenu();
  std::reverse(menu.begin(), menu.end());  // the queue's own order does not matter
  const MenuTreeQueue tree = wholeMenuTree(menu);
  // A hidden menu leaves itself out; what it holds still shows in the whole menu.
  EXPECT_EQ(nodeRows(tree), (std::vector<NodeRow>{
                                {"Clientes", 1, 1, -2},
                                {"Estados", 2, 2, -3},
                                {kSeparator, 3, 2, -4},
                                {"Informes", 1, 2, -6},
                                {"Saldos", 2, 3, -7},
                                {"Tablas", 1, 1, -9},
                                {"Países", 2, 3, -11},
                                {"Monedas", 2, 2, -12},
                            }));
  // The upper-case text comes from the text as shown, without mark or shortcut, while TIPO keeps
  // the host's kind.
  EXPECT_EQ(tree[1].DESCRIP_UPPER, "ESTADOS");
  EXPECT_EQ(tree[1].TIPO, 20);
  EXPECT_EQ(tree[0].TIPO, 19);
}

TEST(MenuTreeRowsTest, OneMenuBringsWhatItHoldsWithItselfAsTheRoot) {
  struct SubtreeCase {
    const char* name;
    runtime::Long root;
    std::vector<NodeRow> rows;
  };
  // Below the root, levels still count from the top of the whole menu. With -10 as root,
  // "Geografía" is set to 1 but "Países" stays at 3, so the levels may jump.
  const std::vector<SubtreeCase> cases = {
      {"a module", -2, {{"Clientes", 1, 1, -2}, {"Estados", 2, 2, -3}, {kSeparator, 3, 2, -4},
                        {"Informes", 1, 2, -6}, {"Saldos", 2, 3, -7}}},
      // A hidden menu hides what it holds.
      {"a hidden branch", -9, {{"Tablas", 1, 1, -9}, {"Monedas", 2, 2, -12}}},
      // The root shows as a menu at level 1 whatever it is.
      {"an item as root", -7, {{"Saldos", 1, 1, -7}}},
      {"a hidden root", -10, {{"Geografía", 1, 1, -10}, {"Países", 2, 3, -11}}},
  };
  for (const SubtreeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<MenuTreeQueue> tree = menuSubtree(sampleMenu(), c.root);
    ASSERT_TRUE(tree.has_value());
    EXPECT_EQ(nodeRows(*tree), c.rows);
  }
  // A number that is not in the menu gives no tree at all, which differs from an empty one.
  EXPECT_FALSE(menuSubtree(sampleMenu(), -99).has_value());
}

TEST(MenuTreeRowsTest, LevelAndTopMenuTextClimbToTheTopLevel) {
  struct ClimbCase {
    runtime::Long control;
    int level;
    const char* top;
  };
  // The level is the number of entries from the control up to the top: -7, -6, -2 makes 3. The top
  // menu's text comes back raw, with its mark. An unknown number gives level 0 and empty text.
  const ClimbCase cases[] = {
      {-2, 1, "&Clientes"}, {-7, 3, "&Clientes"}, {-11, 3, "&Tablas"}, {-12, 2, "&Tablas"}, {-99, 0, ""},
  };
  for (const ClimbCase& c : cases) {
    SCOPED_TRACE(c.control);
    EXPECT_EQ(MenuTreeClass::Level(sampleMenu(), c.control), c.level);
    EXPECT_EQ(MenuTreeClass::TopMenuText(sampleMenu(), c.control), c.top);
  }
  // Parents in a circle end the climb instead of hanging it.
  const std::vector<MenuEntry> circle = {{-3, -4, "A", 19, 0, 0}, {-4, -3, "B", 19, 0, 0}};
  // Just a bound is checked, not an exact level, since a circle has no top to count from.
  EXPECT_LE(MenuTreeClass::Level(circle, -3), 3);
  EXPECT_FALSE(MenuTreeClass::TopMenuText(circle, -3).empty());
  // Each entry of the circle gets one row, even though each is also the other's parent.
  EXPECT_EQ(nodeRows(*menuSubtree(circle, -3)).size(), 2u);
}

// A window with a tree list and ten module buttons that binds itself to
// MirelMenu, shows the buttons for `modules` and, on "?INIT", refills its
// tree with menu `root`.
struct TreeProbe {
  std::string caption;
  std::string modules;
  runtime::Long root = 0;
  std::vector<MenuTreeIcon> icons;
};

runtime::WindowDescription probeWindow(const std::string& caption) {
  runtime::WindowDescription window{.caption = caption, .procedure = "Prueba:Arbol"};
  // The list must be named "?ARBOL": runProbe binds its rows by that name and the tests read them
  // by it.
  window.controls.push_back({.kind = runtime::ControlKind::List, .use = "?ARBOL", .format = "40LITS(400)@s1000@"});
  for (int i = 1; i <= 10; ++i)
    window.controls.push_back({.kind = runtime::ControlKind::Button, .use = "?M" + std::to_string(i)});
  window.controls.push_back({.kind = runtime::ControlKind::Button, .use = "?INIT", .text = "Init"});
  return window;
}

// Runs on the window's own thread. The tree is bound to the list and refilled in place by
// InitTree, so it has to live as long as the window runs. The icons and buttons are handed over
// before ShowQuickButtons, which puts them to use.
void runProbe(const TreeProbe& probe) {
  runtime::Window window(probeWindow(probe.caption));
  MenuTreeIcons icons;
  MenuTreeQueue tree;
  // This also fills the tree with the whole menu, so the list has rows before Init is pressed: 8
  // for the sample menu.
  MirelMenu.InitTreeProc(window, window.control("?ARBOL").number(), icons, tree, "~grupo.ico", "~item.ico",
                         "~item-sep.ico", "~Mano.cur");
  runtime::bindRows(window, "?ARBOL", menuTreeRows(tree));
  for (const MenuTreeIcon& icon : probe.icons) MirelMenu.AddIcon(icon.DESCRIPCION, icon.ICONO);
  for (int i = 1; i <= 10; ++i) MirelMenu.SetButton(window.control("?M" + std::to_string(i)).number(), i);
  MirelMenu.ShowQuickButtons(probe.modules);
  window.run([&](const runtime::Event& event) {
    if (event.code == runtime::EventCode::Accepted && event.control == window.control("?INIT").number())
      MirelMenu.InitTree(probe.root);
  });
  // Called while the window, the icons and the tree still exist, on the thread that bound them.
  MirelMenu.Kill();
}

class MenuTreeWindowTest : public ShellTest {
protected:
  void TearDown() override {
    // The menu queue is global, so entries left here would reach the next test.
    data::Q_MENU.clear();
    ShellTest::TearDown();
  }
  std::vector<std::string> column(const runtime::WindowSnapshot& shown) {
    std::vector<std::string> texts;
    // The snapshot must hold "?ARBOL", as the result of find is used unchecked.
    for (const std::vector<std::string>& row : shown.find("?ARBOL")->cells) texts.push_back(row.at(0));
    return texts;
  }
  void close(const std::string& caption) {
    // Picks the window by caption first, so that Escape goes to the right one when two are open.
    user_.waitWindow(caption);
    user_.key("Escape");
    user_.waitClosed();
  }
};

TEST_F(MenuTreeWindowTest, ElevenModulesFillTenButtonsBySubstringLeavingHiddenMenusOut) {
  std::vector<MenuEntry> menu;
  // The numbers go down by two, from -2 for "A" to -22 for "K". With ten buttons, "K" finds no
  // place.
  for (int i = 0; i < 11; ++i)
    menu.push_back({-2 - 2 * i, -1, "&Modulo" + std::string(1, static_cast<char>('A' + i)), 19, 0, 0});
  menu.push_back({-30, -1, "&Oculto", 19, 0, 1});
  menu.push_back({-31, -1, "&Ajeno", 19, 0, 0});
  data::Q_MENU.publish(menu);
  // Every "&ModuloX" is part of the list's longer names; "&Oculto" is in it
  // too but hidden; "&Ajeno" is not in it.
  std::string modules;
  for (int i = 0; i < 11; ++i) modules += "&Modulo" + std::string(1, static_cast<char>('A' + i)) + "s,";
  modules += "&Oculto";
  // Every module has its icon but the second, which is told.
  std::vector<MenuTreeIcon> icons;
  for (int i = 0; i < 11; ++i)
    if (i != 1) icons.push_back({"&Modulo" + std::string(1, static_cast<char>('A' + i)), "M" + std::to_string(i) + ".ico"});
  // The lambda copies the list and the icons, since it runs on another thread than the test.
  user_.call([modules, icons] { runProbe({"Arbol uno", modules, -2, icons}); });
  const runtime::MessageRequest told = user_.message();
  // The message comes from ShowQuickButtons, before the window runs, so it has to be answered
  // before the window can be waited for. It carries the menu's raw text, mark included.
  EXPECT_EQ(told.text, "Icono no encontrado.&ModuloB");
  user_.answer("OK");
  const runtime::WindowSnapshot shown = user_.waitWindow("Arbol uno");
  for (int i = 1; i <= 10; ++i) {
    SCOPED_TRACE(i);
    const runtime::ControlSnapshot* button = shown.find("?M" + std::to_string(i));
    EXPECT_TRUE(button->visible);
    EXPECT_EQ(button->text, "Modulo" + std::string(1, static_cast<char>('A' + i - 1)));
    EXPECT_EQ(button->icon, i == 2 ? "" : "M" + std::to_string(i - 1) + ".ico");
  }
  // "&Oculto" and "&Ajeno" have no icon either, but get no button and so no message.
  EXPECT_EQ(user_.messages().size(), 1u);
  // In the order of the row icon numbers: 1 for menus, 2 for items, 3 for separators.
  EXPECT_EQ(shown.find("?ARBOL")->iconNames, (std::vector<std::string>{"~grupo.ico", "~item.ico", "~item-sep.ico"}));
  user_.runOnHost([] {
    EXPECT_EQ(MirelMenu.Button(1), -2);
    // Button 10 stands for "J", the tenth module: -2 - 2 * 9 = -20.
    EXPECT_EQ(MirelMenu.Button(10), -20);
  });
  close("Arbol uno");
  user_.waitReturn();
}

TEST_F(MenuTreeWindowTest, AMissingMenuIsToldAndLeavesTheTreeEmpty) {
  data::Q_MENU.publish(sampleMenu());
  user_.call([] { runProbe({"Arbol", "", -99}); });
  user_.waitWindow("Arbol");
  EXPECT_EQ(user_.rows("?ARBOL"), 8);
  user_.press("?INIT");
  const runtime::MessageRequest shown = user_.message();
  EXPECT_EQ(shown.text, "No encontre el menu -99");
  user_.answer("OK");
  // The rows shown before are cleared too, not left standing from the whole menu.
  EXPECT_EQ(user_.rows("?ARBOL"), 0);
  close("Arbol");
  user_.waitReturn();
  EXPECT_TRUE(user_.errors().empty());
}

TEST_F(MenuTreeWindowTest, TwoWindowsOnTwoThreadsKeepTheirOwnTrees) {
  data::Q_MENU.publish(sampleMenu());
  // Started rather than called, so that both windows stay open at once, each on its own thread.
  user_.start([] { runProbe({"Arbol uno", "", -9}); });
  user_.waitWindow("Arbol uno");
  user_.start([] { runProbe({"Arbol dos", "", -2}); });
  user_.waitWindow("Arbol dos");
  // The first window, bound first, refills its own tree, not the second's.
  user_.waitWindow("Arbol uno");
  user_.press("?INIT");
  // Gives the window time to refill. Read too early, the list would still show the 8 rows of the
  // whole menu.
  std::this_thread::sleep_for(100ms);
  // Menu -9 without its hidden branch: "Geografía" and the "Países" it holds are left out.
  EXPECT_EQ(column(user_.current()), (std::vector<std::string>{"Tablas", "Monedas"}));
  // The second window still shows the whole menu, untouched by the first one's refill.
  EXPECT_EQ(column(user_.waitWindow("Arbol dos")).size(), 8u);
  user_.press("?INIT");
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(column(user_.current()).size(), 5u);
  // And the other way round: the first keeps its two rows after the second has gone to the five of
  // menu -2.
  EXPECT_EQ(column(user_.waitWindow("Arbol uno")).size(), 2u);
  close("Arbol uno");
  close("Arbol dos");
  // Both roots exist and the module lists are empty, so there is no missing menu or icon to tell.
  EXPECT_TRUE(user_.messages().empty());
}

}  // namespace
}  // namespace kantova::shell::testing
