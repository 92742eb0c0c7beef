#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "pickers/tests/PickerFixture.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::shell::testing {

/// One row of the menu table as a test writes it.
struct MenuRow {
  runtime::Long id;
  runtime::Long parent;
  const char* caption;
  runtime::Short order;
  const char* library;
  const char* procedure;
  const char* separator = "N";
};

/// The calls that reached the test's own exports through the dynamic call.
struct ProbeCall {
  std::string procedure;
  int thread = 0;
  /// How many probes ran at once when this one had started.
  int runningTogether = 0;
};

/// The shell's tests: the menu table and its rights emptied before each test, the debug
/// trace captured, the installation's database named "PRUEBA", and the
/// dynamic call's own library being the tested exports plus the probes
/// "CLIENTES:FICHA@F" (returns at once) and "PRUEBA:LARGA@F" (waits, with
/// the generous bound, until a second one runs beside it).
class ShellTest : public pickers::testing::PickerTest {
protected:
  void SetUp() override;
  void TearDown() override;

  void insertMenuRows(const std::vector<MenuRow>& rows);
  /// Runs an area menu on thread 1 and waits for it to return.
  void runMenu(runtime::Long menuNumber);
  /// How long a check that nothing was called waits for a call that must not come.
  static constexpr std::chrono::milliseconds kNoCallWait{2000};
  /// The probe calls so far; waits, at most `bound`, for `count` of them.
  std::vector<ProbeCall> probeCalls(std::size_t count, std::chrono::milliseconds bound = runtime::kExpectedWait);
  /// Waits, with the generous bound, for a trace line: a thread started by a
  /// menu writes its last line after its call has returned.
  bool waitTraced(const std::string& line);
  /// The trace lines so far, clipped.
  std::vector<std::string> trace() const;
  /// The caller texts of thread 1's statement log.
  std::vector<std::string> statements();
};

}  // namespace kantova::shell::testing
