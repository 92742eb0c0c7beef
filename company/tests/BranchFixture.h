#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "frame/services/DbgLog.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::company::testing {

/// A branch row as the tests lay out the table.
struct BranchRow {
  int id;
  int number;
  const char* name;
  const char* province;
  int town;
  int active;
  int fiscal;
  const char* unit;
};

/// The branches every test starts from: row 0 ("no branch"), three active
/// branches in two business units and a closed one.
extern const std::vector<BranchRow> kBranches;

/// The picker fixture with what the working-branch tests need: a known
/// working context, the branch table laid out afresh, the trace caught, a
/// stand-in for the host frame on thread 1 that counts the context-change
/// events (522) reaching it, and procedures run on a thread of their own
/// (the host frame holds thread 1).
class BranchTest : public pickers::testing::PickerTest {
protected:
  void SetUp() override;
  void TearDown() override;

  /// The branch table as kBranches, "Recordar_Suc" at 0, the working
  /// context as before every test and the trace emptied. After the base
  /// fixture's SetUp, which renews the parameters and the settings file.
  void resetContext();
  /// Replaces the rows of EMPRESAS_SUC.
  static void layOutBranches(const std::vector<BranchRow>& rows);
  /// Sets the parameter "Recordar_Suc".
  static void rememberBranch(runtime::Long value);

  /// Opens the host frame's stand-in on thread 1.
  void openHostFrame();
  /// Context-change events the host frame has received, once the threads
  /// have settled.
  int contextChanges();

  /// Runs a procedure on a new thread with GlobalRequest set first.
  void startWith(runtime::Byte request, std::function<void()> procedure);
  /// Waits for it to return and gives its GlobalResponse.
  runtime::Byte finished();

  /// Selects the row whose description (second column) is `name`.
  void selectBranch(const std::string& name);
  /// Whether the trace holds that line.
  bool traced(const std::string& line);
  std::vector<std::string> trace();

private:
  std::atomic<bool> done_{false};
  std::atomic<runtime::Byte> startedResponse_{0};
  std::mutex traceMutex_;
  std::vector<std::string> trace_;
  frame::DebugOutput previousOutput_;
};

}  // namespace kantova::company::testing
