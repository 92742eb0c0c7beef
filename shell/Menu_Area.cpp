#include "shell/Menu_Area.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "frame/services/DbgLog.h"
#include "frame/window/FrameConnectionSettings.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/ErrorClass.h"
#include "platform/classlib/support/PopupClass.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/files/XRespuestaRecord.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/InstallationValues.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/data/lib/XResp.h"
#include "platform/db/DbError.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Threads.h"
#include "shell/CALL_DLL.h"

namespace kantova::shell {

namespace {

using runtime::Long;

/// The stack the chosen item's thread is started with, as the suite asks.
constexpr std::size_t kCallStack = 25000;

/// The item's library and procedure, read from the menu table. The suite
/// writes the table as "Quelto.dbo.Seg_Menu", a database of that name; the
/// statement run names the connection's own database instead, so that an
/// installation whose database is called otherwise still finds its menus.
constexpr const char* kLookupShown = "SELECT M.Dll,M.DLL_Proc FROM Quelto.dbo.Seg_Menu M WHERE M.Id_Menu = ";
constexpr const char* kLookupRun = "SELECT M.Dll,M.DLL_Proc FROM dbo.Seg_Menu M WHERE M.Id_Menu = ?";

/// Parses a whole number that fills the text; nullopt otherwise.
std::optional<long long> wholeNumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
  long long value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (*first == '+') ++first;
  auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || first == last) return std::nullopt;
  return value;
}

// The item's library and procedure from the menu table; false when the
// lookup fails or either is empty.
bool lookUpItem(Long number, std::string& library, std::string& procedure) {
  data::GLO.QUERY = kLookupShown + std::to_string(number);
  if (data::XRESP(kLookupRun, {number}) != 0) return false;
  library = std::string(runtime::clip(data::XR.COL1.get()));
  procedure = runtime::upper(runtime::clip(data::XR.COL2.get()));
  return !library.empty() && !procedure.empty();
}

}  // namespace

std::string menuStatement(Long menuNumber, Long user, std::string_view database) {
  return "EXEC QPJ_Menu '{\"Id_Menu\":\"" + std::to_string(menuNumber) + "\",\"Id_User\":\"" + std::to_string(user) +
         "\",\"db\":\"" + std::string(runtime::clip(database)) + "\"}'";
}

std::string menuArgument(Long menuNumber, Long user, std::string_view database) {
  nlohmann::ordered_json argument;
  argument["Id_Menu"] = std::to_string(menuNumber);
  argument["Id_User"] = std::to_string(user);
  argument["db"] = std::string(runtime::clip(database));
  // A name that is not UTF-8 keeps its readable part rather than failing.
  return argument.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void addMenuRow(classlib::PopupClass& popup, std::string_view col1, std::string_view col3, std::string_view col4,
                std::string_view col11) {
  const int level = static_cast<int>(runtime::toByte(wholeNumber(runtime::trim(col11)).value_or(0)));
  if (runtime::upper(runtime::clip(col4)) == "S") {
    popup.AddItem("-", col1, {}, level);
    return;
  }
  popup.AddItem("&" + std::string(runtime::clip(col3)), col1, {}, level);
}

void addMenuAnswer(classlib::PopupClass& popup) {
  // An answer without rows leaves the record empty; a row of the answer
  // always has its level at least.
  bool empty = true;
  for (int column = 1; column <= data::XRespuestaRecord::kColumns && empty; ++column)
    empty = data::XR.column(column).get().empty();
  if (empty) return;
  do {
    addMenuRow(popup, data::XR.COL1.get(), data::XR.COL3.get(), data::XR.COL4.get(), data::XR.COL11.get());
  } while (data::XRESP_NEXT() == 0);
}

bool areaMenuOffersItems(Long menuNumber, Long user, std::string_view database) {
  try {
    db::StatementOptions rowSet;
    rowSet.procedureReturnsRows = true;
    return !db::ThreadConnection::get()
                .query("EXEC QPJ_Menu ?",
                       {db::SqlValue::text(menuArgument(menuNumber, user, database))}, rowSet)
                .rows.empty();
  } catch (const db::DbError& failure) {
    data::traceEngineFailure(
        "No se pudieron leer los ítems del menú " + std::to_string(menuNumber) + ".",
        failure.engineText(), failure.nativeCode());
    return true;
  }
}

std::vector<MenuTableItem> usableMenuItems(Long user, std::string_view database) {
  std::vector<MenuTableItem> items;
  try {
    db::StatementOptions rowSet;
    rowSet.procedureReturnsRows = true;
    const db::QueryResult rows = db::ThreadConnection::get().query(
        "EXEC QPJ_Menu ?", {db::SqlValue::text(menuArgument(0, user, database))}, rowSet);
    const auto level = [&rows](std::size_t r) {
      return wholeNumber(runtime::trim(rows.cell(r, "COL11").value_or(""))).value_or(0);
    };
    for (std::size_t r = 0; r < rows.rows.size(); ++r) {
      if (level(r) < 2 || runtime::upper(runtime::clip(rows.cell(r, "COL4").value_or(""))) == "S") continue;
      // A row followed by deeper ones is a submenu, not an item.
      if (r + 1 < rows.rows.size() && level(r + 1) > level(r)) continue;
      const Long number = chosenMenuNumber(rows.cell(r, "COL1").value_or(""));
      if (number == 0) continue;
      items.push_back({number, std::string(runtime::clip(rows.cell(r, "COL3").value_or("")))});
    }
  } catch (const db::DbError& failure) {
    items.clear();
    data::traceEngineFailure("No se pudieron leer los ítems del menú.", failure.engineText(), failure.nativeCode());
  }
  return items;
}

void runMenuItem(Long number) {
  std::string library;
  std::string procedure;
  if (!lookUpItem(number, library, procedure)) return;
  runtime::Threads::start(
      [](const std::vector<std::string>& args) { CALL_DLL(args.at(0), args.at(1)); },
      {library, procedure + "@F"}, kCallStack);
}

Long chosenMenuNumber(std::string_view name) {
  const std::string clipped = runtime::upper(runtime::clip(name));
  const std::optional<long long> number = wholeNumber(clipped);
  if (!number || *number < INT32_MIN || *number > INT32_MAX) return 0;
  return static_cast<Long>(*number);
}

void Menu_Area(Long menuNumber) {
  frame::Dbg_Log("Ingreso al Procedimiento: " + classlib::AppErrors().GetProcedureName());
  data::RelationManager& answers = data::RelationManager::of(data::XRESPUESTA);
  const bool opened = answers.open() == data::ErrorCode::NoError;
  frame::FrameConnectionSettings::sendIsolationLevel();
  frame::FrameConnectionSettings::sendLockTimeout();

  classlib::PopupClass popup;
  popup.Init();
  const std::string database = data::GETXSYS("DB", "DB");
  const Long user = data::Security.userId();
  data::GLO.QUERY = menuStatement(menuNumber, user, database);
  const std::string shown = data::GLO.QUERY.get();
  frame::Dbg_Log(shown);
  // The argument travels bound: a database name with an apostrophe or a
  // quote stays data. The log shows the statement as the suite writes it.
  if (data::XRESP_ROWSET("EXEC QPJ_Menu ?", {menuArgument(menuNumber, user, database)}, shown) == 0)
    addMenuAnswer(popup);
  const Long chosen = chosenMenuNumber(popup.Ask());
  popup.Kill();
  if (opened) answers.close();
  if (chosen != 0) runMenuItem(chosen);
}

}  // namespace kantova::shell
