#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/data/lib/MenuQueue.h"

class QMenuBar;

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::desktop {

/// One row of an area menu as the menu table gives it for a user: an item,
/// a separator, or a submenu heading the rows of deeper level that follow.
struct SuiteMenuRow {
  long number = 0;
  std::string caption;
  bool separator = false;
  int level = 1;  ///< 1 for the area's own rows.
};

/// One area menu of the menu table ("Clientes", "Ventas"...): its number
/// and caption, and its rows in the order the table gives them.
struct SuiteMenuArea {
  long number = 0;
  std::string caption;
  std::vector<SuiteMenuRow> rows;
};

/// Reads the areas of the menu table (its rows that hang from none, in
/// their order) and each area's rows for `user` on `database`, as the area
/// menus ask for them (QPJ_Menu), on the calling thread's connection; an
/// area that gives the user no row is left out. False
/// when the table cannot be read, with what failed in `error`: the engine's
/// text goes to the debug trace only.
bool readSuiteMenus(long user, const std::string& database, std::vector<SuiteMenuArea>& areas, std::string& error);

/// Adds one menu per area to `bar`, its rows nested by level: a row followed
/// by deeper rows is a submenu, a separator a line. Choosing an item calls
/// `run` with its number.
void addSuiteMenus(QMenuBar* bar, const std::vector<SuiteMenuArea>& areas, const std::function<void(long)>& run);

/// The control number the frame gives the first row of its menu bar in
/// Q:MENU, the next rows numbers below it in menu order: below the headless
/// host's own frame menu's numbers, so that a control kept from one frame (a
/// favourite) never names an item of the other.
inline constexpr runtime::Long kFirstSuiteControl = -1001;

/// The area menus as the frame publishes them in Q:MENU for the windows that
/// show or search its menu (the navigation bars, the ribbon, the menu
/// search): each area a top-level menu, a row followed by deeper rows a
/// menu, a separator an item without text, every other row an item; texts
/// as the menu bar shows them, numbered from kFirstSuiteControl downwards.
struct SuiteFrameMenu {
  std::vector<data::MenuEntry> rows;
  /// The menu table's number of each item, by its control.
  std::map<runtime::Long, long> items;
};
/// Numbers stop where a favourite can keep them (16 bits): rows beyond are
/// left out, and told on standard error.
SuiteFrameMenu suiteFrameMenu(const std::vector<SuiteMenuArea>& areas);

/// Runs an item of the menu table as the area menus do: on a thread of its
/// own, the library and procedure the table names for it are looked up and
/// the dynamic call (CALL:DLL) runs the procedure there. An item that names
/// none runs nothing; a dynamic call missing from `exports` is told on
/// standard error. `exports` must outlive the thread.
void runSuiteMenuItem(const runtime::ExportTable& exports, long number);

}  // namespace kantova::desktop
