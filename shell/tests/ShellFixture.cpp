/*
 * Gives the shell tests empty rights tables, a table of probe procedures for dynamic calls, and
 * captured debug output. A probe runs on whatever thread the chosen item was started on and
 * records its call in one shared, mutex-guarded record. The test thread reads that record through
 * waits on a condition variable, so the code that adds to it also notifies. SetUp empties the
 * record before a test starts; TearDown waits for running probes before it takes the debug output
 * away.
 */
#include "shell/tests/ShellFixture.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "frame/services/DbgLog.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/InstallationValues.h"
#include "platform/db/Connection.h"
#include "platform/db/StatementLog.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Threads.h"
#include "shell/Menu_Area.h"

namespace kantova::shell::testing {

namespace {

using namespace std::chrono_literals;

// The mutex guards all the other data here. `running` counts probes that have entered and not yet
// left, so a wait can tell a settled record from one still being written.
struct Probes {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<ProbeCall> calls;
  int running = 0;
  std::vector<std::string> trace;
};

Probes& probes() {
  static Probes p;
  return p;
}

// With `waitForAnother`, overlapping probes meet: the first raises `running` to 1 and waits, which
// frees the mutex; the second raises it to 2 and wakes the first, so both record 2. A probe left
// alone records 1 once the wait runs out.
void record(const char* procedure, bool waitForAnother) {
  Probes& p = probes();
  std::unique_lock lock(p.mutex);
  ++p.running;
  p.changed.notify_all();
  if (waitForAnother) p.changed.wait_for(lock, runtime::kExpectedWait, [&] { return p.running >= 2; });
  p.calls.push_back({procedure, runtime::Threads::current(), p.running});
  p.changed.notify_all();
  lock.unlock();
  // The other probe counts this one until it has recorded itself too.
  if (waitForAnother) std::this_thread::sleep_for(100ms);
  lock.lock();
  --p.running;
  p.changed.notify_all();
}

std::string fichaProbe(const runtime::ExportArgs&) {
  record("CLIENTES:FICHA@F", false);
  return {};
}

std::string longProbe(const runtime::ExportArgs&) {
  record("PRUEBA:LARGA@F", true);
  return {};
}

// The runtime is handed this table's address, so it is a static that lives until the process ends.
const runtime::ExportTable& ownTable() {
  static const runtime::ExportTable table = [] {
    runtime::ExportTable t;
    pickers::testing::registerTestedExports(t);
    t.add("CLIENTES:FICHA@F", fichaProbe);
    t.add("PRUEBA:LARGA@F", longProbe);
    return t;
  }();
  return table;
}

// The view is copied because the line has to outlast the call. Line ends are removed, so "abc\r\n"
// is kept as "abc" and waitTraced can compare whole lines.
void captureTrace(std::string_view line) {
  Probes& p = probes();
  std::string text(runtime::clip(line));
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  {
    std::lock_guard lock(p.mutex);
    p.trace.push_back(std::move(text));
  }
  p.changed.notify_all();
}

}  // namespace

void ShellTest::SetUp() {
  PickerTest::SetUp();
  // No rights either: every user may use every item until a test says otherwise.
  for (const char* table : {"SEG_MENU", "SEG_MENU_GRUPOS", "SEG_GRUPOS", "Seg_UserInGroup"})
    db::ThreadConnection::get().execute(std::string("DELETE FROM ") + table);
  runtime::DynamicCall::setOwnTable(&ownTable());
  data::InstallationValues::setHostValue("DB", "DB", "PRUEBA");
  {
    // `running` is not reset: each probe takes back its own count when it leaves.
    Probes& p = probes();
    std::lock_guard lock(p.mutex);
    p.calls.clear();
    p.trace.clear();
  }
  data::GLO.Dbg_ActivarDbg = 1;
  data::GLO.Dbg_WinDebug = 1;
  frame::setDebugOutput(captureTrace);
}

void ShellTest::TearDown() {
  // Whatever a chosen item started ends before the next test looks.
  probeCalls(0);
  frame::setDebugOutput({});
  data::GLO.Dbg_ActivarDbg = 0;
  data::GLO.Dbg_WinDebug = 0;
  data::InstallationValues::clearHostValues();
}

void ShellTest::insertMenuRows(const std::vector<MenuRow>& rows) {
  using db::SqlValue;
  for (const MenuRow& row : rows)
    db::ThreadConnection::get().execute(
        "INSERT INTO SEG_MENU (Id_Menu, Id_Menu_Padre, Descripcion, Separador, Orden, Dll, DLL_Proc) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        {SqlValue::integer(row.id), SqlValue::integer(row.parent), SqlValue::text(row.caption),
         SqlValue::text(row.separator), SqlValue::integer(row.order), SqlValue::text(row.library),
         SqlValue::text(row.procedure)});
}

// Returns when Menu_Area has returned. An item it started on another thread may still be running,
// which is what probeCalls waits for.
void ShellTest::runMenu(runtime::Long menuNumber) {
  user_.call([menuNumber] { Menu_Area(menuNumber); });
  user_.waitReturn();
}

// Waits for `count` calls and for no probe to be running. When the bound passes first it still
// returns what was recorded, so callers check the size. With a count of 0 it waits only for the
// running probes.
std::vector<ProbeCall> ShellTest::probeCalls(std::size_t count, std::chrono::milliseconds bound) {
  Probes& p = probes();
  std::unique_lock lock(p.mutex);
  p.changed.wait_for(lock, bound, [&] { return p.calls.size() >= count && p.running == 0; });
  return p.calls;
}

// Searches everything captured since SetUp, so a line written before this call counts too. Gives
// false when the wait runs out.
bool ShellTest::waitTraced(const std::string& line) {
  Probes& p = probes();
  std::unique_lock lock(p.mutex);
  return p.changed.wait_for(lock, runtime::kExpectedWait,
                            [&] { return std::find(p.trace.begin(), p.trace.end(), line) != p.trace.end(); });
}

std::vector<std::string> ShellTest::trace() const {
  Probes& p = probes();
  std::lock_guard lock(p.mutex);
  return p.trace;
}

std::vector<std::string> ShellTest::statements() {
  std::vector<std::string> texts;
  // ThreadConnection gives the connection of the thread that asks, so the log is read from inside
  // the host call and not from the test's own thread.
  user_.runOnHost([&] {
    for (const db::StatementLogEntry& entry : db::ThreadConnection::get().statementLog().entries())
      texts.push_back(entry.callerSql);
  });
  return texts;
}

}  // namespace kantova::shell::testing
