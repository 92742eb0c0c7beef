/*
 * Reads the menu tree a user may see from the database and offers it in two forms: as Qt menus on
 * a menu bar, and as numbered rows for windows that show the menu themselves. Rows come flat, in
 * order, each with a level; both forms rebuild the nesting the same way, by looking at the next
 * row's level and keeping a map of the menu open at each level, so a change to one rule belongs in
 * both. A chosen item is known by its table number alone, and what it runs is looked up on a new
 * thread.
 */
#include "platform/desktop/SuiteMenus.h"

#include <cctype>
#include <cstdint>
#include <iostream>
#include <limits>
#include <map>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <nlohmann/json.hpp>

#include "platform/data/lib/EngineFailure.h"
#include "platform/db/DbError.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/Threads.h"

namespace kantova::desktop {

namespace {

/// The dynamic call the area menus run a chosen item with, and the stack
/// they give its thread.
constexpr const char* kDynamicCall = "CALL:DLL@Fsbsb";
constexpr std::size_t kSuiteItemStack = 25000;

// A null cell reads as empty, and blanks at the end are dropped, so a flag stored as "S " still
// equals "S".
std::string suiteMenuText(const db::SqlCell& cell) {
  std::string text = cell.value_or("");
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.pop_back();
  return text;
}

// The whole text must be a number: "12" gives 12, while "12x", an empty cell or a number too large
// for a long gives `otherwise`.
long suiteMenuNumber(const db::SqlCell& cell, long otherwise) {
  const std::string text = suiteMenuText(cell);
  try {
    std::size_t used = 0;
    const long value = std::stol(text, &used);
    return used == text.size() ? value : otherwise;
  } catch (const std::exception&) {
    return otherwise;
  }
}

// The argument QPJ_Menu takes, each member a JSON string.
std::string suiteMenuArgument(long menu, long user, const std::string& database) {
  nlohmann::ordered_json argument;
  argument["Id_Menu"] = std::to_string(menu);
  argument["Id_User"] = std::to_string(user);
  argument["db"] = database;
  // With the replace handler, bytes that are not valid UTF-8 in the database name are substituted;
  // the default one would throw.
  return argument.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

bool readSuiteMenus(long user, const std::string& database, std::vector<SuiteMenuArea>& areas, std::string& error) {
  areas.clear();
  try {
    db::Connection& connection = db::ThreadConnection::get();
    // Areas are the rows with parent 0; row 0 itself is kept out of them. Id_Menu as second key
    // fixes the order of areas with equal Orden.
    const db::QueryResult roots = connection.query(
        "SELECT Id_Menu, Descripcion FROM SEG_MENU WHERE Id_Menu_Padre = 0 AND Id_Menu <> 0 "
        "ORDER BY Orden, Id_Menu");
    for (std::size_t i = 0; i < roots.rows.size(); ++i) {
      SuiteMenuArea area;
      area.number = suiteMenuNumber(roots.cell(i, "Id_Menu"), 0);
      area.caption = suiteMenuText(roots.cell(i, "Descripcion"));
      db::StatementOptions rowSet;
      rowSet.procedureReturnsRows = true;
      const db::QueryResult rows = connection.query(
          "EXEC QPJ_Menu ?", {db::SqlValue::text(suiteMenuArgument(area.number, user, database))}, rowSet);
      for (std::size_t r = 0; r < rows.rows.size(); ++r) {
        SuiteMenuRow row;
        row.number = suiteMenuNumber(rows.cell(r, "COL1"), 0);
        row.caption = suiteMenuText(rows.cell(r, "COL3"));
        std::string flag = suiteMenuText(rows.cell(r, "COL4"));
        row.separator = flag == "S" || flag == "s";
        // A level that cannot be read counts as 1, which puts the row directly in the area's menu.
        row.level = static_cast<int>(suiteMenuNumber(rows.cell(r, "COL11"), 1));
        area.rows.push_back(std::move(row));
      }
      // An area where the user may use nothing is not offered.
      if (!area.rows.empty()) areas.push_back(std::move(area));
    }
    return true;
  } catch (const db::DbError& failure) {
    // Areas read before the failure are dropped, so the caller gets the full list or an empty one.
    areas.clear();
    error = data::traceEngineFailure("No se pudieron leer los menús del sistema.", failure.engineText(),
                                     failure.nativeCode());
    return false;
  }
}

void addSuiteMenus(QMenuBar* bar, const std::vector<SuiteMenuArea>& areas, const std::function<void(long)>& run) {
  for (const SuiteMenuArea& area : areas) {
    QMenu* top = bar->addMenu("&" + QString::fromStdString(area.caption));
    top->setObjectName(QString::fromStdString("menu" + std::to_string(area.number)));
    // The menu each level adds to: level 1 the area's own; a row followed by
    // deeper ones opens the next level.
    std::map<int, QMenu*> open{{1, top}};
    for (std::size_t i = 0; i < area.rows.size(); ++i) {
      const SuiteMenuRow& row = area.rows[i];
      QMenu* into = top;
      // Goes to the nearest open level at or above the row's own. If a level 3 row follows a level
      // 1 heading, only level 2 was opened, and the row goes there. A level below 1 stays in the
      // area's menu.
      for (int level = row.level; level >= 1; --level)
        if (auto found = open.find(level); found != open.end()) {
          into = found->second;
          break;
        }
      // Tested before the look at the next row, so a separator never opens a submenu, even with
      // deeper rows after it.
      if (row.separator) {
        into->addSeparator();
        continue;
      }
      const QString caption = "&" + QString::fromStdString(row.caption);
      const bool heads = i + 1 < area.rows.size() && area.rows[i + 1].level > row.level;
      if (heads) {
        QMenu* submenu = into->addMenu(caption);
        // Closes the deeper menus of earlier headings. With levels 1, 2, 3, 1, 2, the second level
        // 1 row drops the old levels 2 and 3, so the last row lands in its submenu and not in the
        // first one's.
        open.erase(open.upper_bound(row.level), open.end());
        open[row.level + 1] = submenu;
        continue;
      }
      const long number = row.number;
      // The action keeps its own copies of `run` and the number, as it fires long after this
      // function and its arguments are gone. Headings are not connected and run nothing.
      QObject::connect(into->addAction(caption), &QAction::triggered, bar, [run, number] { run(number); });
    }
  }
}

SuiteFrameMenu suiteFrameMenu(const std::vector<SuiteMenuArea>& areas) {
  using data::MenuEntry;
  constexpr runtime::Long kLastControl = std::numeric_limits<std::int16_t>::min();
  SuiteFrameMenu menu;
  runtime::Long next = kFirstSuiteControl;
  std::size_t left = 0;
  // Adds a row and returns its control number, or 0 when the numbers have run out. 0 is never a
  // real control, as numbering starts at -1001 and goes down; the last one given is -32768, which
  // leaves room for 31768 rows.
  auto add = [&](runtime::Long parent, std::string text, runtime::Long type) -> runtime::Long {
    if (next < kLastControl) {
      ++left;
      return 0;
    }
    menu.rows.push_back(MenuEntry{next, parent, std::move(text), type, 0, 0});
    return next--;
  };
  for (const SuiteMenuArea& area : areas) {
    const runtime::Long top = add(-1, "&" + area.caption, MenuEntry::Menu);
    // The menu each level's rows hang from; a row followed by deeper ones
    // opens the next level, as in the menu bar.
    std::map<int, runtime::Long> open{{1, top}};
    for (std::size_t i = 0; i < area.rows.size(); ++i) {
      const SuiteMenuRow& row = area.rows[i];
      runtime::Long parent = top;
      for (int level = row.level; level >= 1; --level)
        if (auto found = open.find(level); found != open.end()) {
          parent = found->second;
          break;
        }
      if (parent == 0) continue;  // its menu was left out
      if (row.separator) {
        add(parent, "", MenuEntry::Item);
        continue;
      }
      const bool heads = i + 1 < area.rows.size() && area.rows[i + 1].level > row.level;
      const runtime::Long control = add(parent, "&" + row.caption, heads ? MenuEntry::Menu : MenuEntry::Item);
      if (heads) {
        open.erase(open.upper_bound(row.level), open.end());
        // Control may be 0 here. It is stored all the same, so that the rows under a heading that
        // was left out are skipped and do not climb to the menu above.
        open[row.level + 1] = control;
      } else if (control != 0) {
        // Only rows that run something get an entry; a heading or separator is not found in the
        // map.
        menu.items[control] = row.number;
      }
    }
  }
  if (left > 0)
    std::cerr << "kantova-desktop: " << left << " filas del menú quedan fuera de la navegación\n";
  return menu;
}

void runSuiteMenuItem(const runtime::ExportTable& exports, long number) {
  // Looked up before the thread starts, so a missing export starts none. The thread keeps the
  // pointer to the entry.
  const runtime::ExportEntry* call = exports.find(kDynamicCall);
  if (!call) {
    std::cerr << "kantova-desktop: no existe la exportación " << kDynamicCall << '\n';
    return;
  }
  runtime::Threads::start(
      [call, number](const std::vector<std::string>&) {
        std::string library;
        std::string procedure;
        // The try covers the lookup alone: a database error raised by the called procedure is not
        // reported as a failure to read the menu.
        try {
          const db::QueryResult item = db::ThreadConnection::get().query(
              "SELECT Dll, DLL_Proc FROM SEG_MENU WHERE Id_Menu = ?", {db::SqlValue::integer(number)});
          if (item.rows.empty())
            return;
          library = suiteMenuText(item.cell(0, "Dll"));
          procedure = suiteMenuText(item.cell(0, "DLL_Proc"));
        } catch (const db::DbError& failure) {
          data::traceEngineFailure("No se pudo leer el ítem " + std::to_string(number) + " del menú.",
                                   failure.engineText(), failure.nativeCode());
          return;
        }
        if (library.empty() || procedure.empty())
          return;
        // The name goes to the dynamic call in upper case with its suffix, the library as the
        // table has it: "abc" becomes "ABC@F".
        for (char& c : procedure)
          c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        call->function({library, procedure + "@F"});
      },
      {}, kSuiteItemStack);
}

}  // namespace kantova::desktop
