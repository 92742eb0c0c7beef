/*
 * Records two things for the tests to query: debug lines, caught by a callback between SetUp and
 * TearDown, and SQL statements, read from the connection's own log. The trace is shared state
 * behind a mutex, while the statement log is reached through runOnHost.
 */
#include "treasury/tests/TreasuryFixture.h"

#include "frame/services/DbgLog.h"
#include "platform/data/lib/Globals.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Text.h"

namespace kantova::treasury::testing {

void TreasuryTest::SetUp() {
  PickerTest::SetUp();
  data::GLO.Dbg_ActivarDbg = 1;
  data::GLO.Dbg_WinDebug = 1;
  // The callback holds this fixture's address, so TearDown has to replace it before the fixture
  // goes away.
  frame::setDebugOutput([this](std::string_view line) {
    std::lock_guard lock(mutex_);
    std::string text(runtime::clip(line));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    trace_.push_back(std::move(text));
  });
}

void TreasuryTest::TearDown() {
  frame::setDebugOutput({});
  data::GLO.Dbg_ActivarDbg = 0;
  data::GLO.Dbg_WinDebug = 0;
  PickerTest::TearDown();
}

std::vector<std::string> TreasuryTest::traced(const std::string& part) {
  std::lock_guard lock(mutex_);
  std::vector<std::string> lines;
  for (const std::string& line : trace_) {
    // The text before the match is dropped: for part "b:", the line "a b: c" gives "b: c".
    const std::size_t at = line.find(part);
    if (at != std::string::npos) lines.push_back(line.substr(at));
  }
  return lines;
}

void TreasuryTest::clearTrace() {
  std::lock_guard lock(mutex_);
  trace_.clear();
}

std::vector<std::string> TreasuryTest::statements(const std::string& part) {
  std::vector<std::string> found;
  user_.runOnHost([&] {
    for (const db::StatementLogEntry& entry : db::ThreadConnection::get().statementLog().entries()) {
      if (entry.callerSql.find(part) == std::string::npos) continue;
      std::string text = entry.callerSql;
      // A statement with the bound values 5 and 7 comes back as its text followed by "|5|7".
      for (const std::string& param : entry.params) text += "|" + param;
      found.push_back(text);
    }
  });
  return found;
}

void TreasuryTest::clearStatements() {
  user_.runOnHost([] { db::ThreadConnection::get().statementLog().clear(); });
}

}  // namespace kantova::treasury::testing
