/*
 * Sets up and tears down the surroundings the product picker tests share, and drives the pickers
 * for them. Setup seeds the database, resets the globals, fixes the clock and hooks the debug
 * output, whose lines collect in a list under a mutex. Tests then open a picker, act on its window
 * and read back what it traced or which SQL it ran. Teardown undoes the hook, clock and globals
 * but leaves the inserted product, which the next setup replaces.
 */
#include "products/tests/ProductFixture.h"

#include <algorithm>

#include "frame/services/DbgLog.h"
#include "frame/services/XParamClass.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"

namespace kantova::products::testing {

void ProductTest::SetUp() {
  PickerTest::SetUp();
  ASSERT_EQ(frame::XPARAM.Insert("Mostrar_Cta_Cont", "INTEGER", "prueba", runtime::Value(1)), 0);
  db::Connection& connection = db::ThreadConnection::get();
  connection.execute("DELETE FROM Seg_Usuarios_Var");
  connection.execute("DELETE FROM PRODUCTOS WHERE Id_Producto = 'QUOTE-01'");
  // The doubled quote is SQL escaping; the stored text is Vino D'Angelo Malbec.
  connection.execute(
      "INSERT INTO PRODUCTOS (Id_Producto, Descripcion_Detallada, Activo, Vendible, Maneja_Stock, Id_Familia) "
      "VALUES ('QUOTE-01', 'Vino D''Angelo Malbec', 1, 1, 0, 1)");
  data::GLO.Id_Unid_Negocio = std::string();
  data::GLO.Id_Sucursal = 0;
  runtime::setFixedClock(runtime::dateFromYmd(2026, 3, 1), 0);
  data::GLO.Dbg_ActivarDbg = 1;
  data::GLO.Dbg_WinDebug = 1;
  frame::setDebugOutput([this](std::string_view line) {
    std::lock_guard lock(mutex_);
    std::string text(runtime::clip(line));
    // Tests compare whole lines, so trailing line breaks must go.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
      text.pop_back();
    trace_.push_back(std::move(text));
  });
}

void ProductTest::TearDown() {
  // The installed callback captures this fixture, so it has to be replaced before the fixture is
  // destroyed.
  frame::setDebugOutput({});
  data::GLO.Dbg_ActivarDbg = 0;
  data::GLO.Dbg_WinDebug = 0;
  runtime::clearFixedClock();
  data::GLO.Id_Unid_Negocio = std::string();
  data::GLO.Id_Sucursal = 0;
  PickerTest::TearDown();
}

void ProductTest::open(void (*picker)(), std::function<void()> before) {
  callWith(data::SelectRecord, [picker, before = std::move(before)] {
    // Calling an empty std::function would throw, and the default argument is empty.
    if (before)
      before();
    picker();
  });
  user_.waitWindow("Elegir un Producto");
}

std::vector<std::string> ProductTest::traced(const std::string& start) {
  std::lock_guard lock(mutex_);
  std::vector<std::string> lines;
  for (const std::string& line : trace_) {
    // The match may sit anywhere in the line; whatever precedes it is cut off.
    const std::size_t at = line.find(start);
    if (at != std::string::npos)
      lines.push_back(line.substr(at));
  }
  return lines;
}

std::vector<std::string> ProductTest::statements(const std::string& part) {
  std::vector<std::string> found;
  // The log is reached through the current thread's connection, so it must be read on the host
  // thread.
  user_.runOnHost([&] {
    for (const db::StatementLogEntry& entry : db::ThreadConnection::get().statementLog().entries()) {
      if (entry.callerSql.find(part) == std::string::npos)
        continue;
      std::string text = entry.callerSql;
      // Parameters 1 and 5 give "...|1|5"; callers cut at the first bar to get the SQL alone.
      for (const std::string& param : entry.params)
        text += "|" + param;
      found.push_back(text);
    }
  });
  return found;
}

void ProductTest::clearStatements() {
  user_.runOnHost([] { db::ThreadConnection::get().statementLog().clear(); });
}

void ProductTest::chooseIn(const std::string& window, int column, const std::string& text) {
  user_.waitWindow(window);
  const Rows shown = this->column(column);
  const auto at = std::find(shown.begin(), shown.end(), text);
  // A failure here returns from this helper only; the calling test carries on.
  ASSERT_NE(at, shown.end()) << text;
  // Rows count from 1, so a match at index 0 selects row 1; among duplicates the first wins.
  user_.row(static_cast<int>(at - shown.begin()) + 1);
  user_.press("&Elegir");
}

bool ProductTest::listed(const Rows& rows, const std::string& code) {
  return std::find(rows.begin(), rows.end(), code) != rows.end();
}

}  // namespace kantova::products::testing
