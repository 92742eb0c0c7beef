#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/values/NumericTypes.h"
#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::db {
class Connection;
}
namespace kantova::runtime {
class ExportTable;
}

namespace kantova::pickers {
struct PickerDescription;
}

namespace kantova::pickers::testing {

/// A folder of members as a test program needs it: its files, its exports
/// and its demo rows.
struct PickerGroup {
  void (*registerFiles)();
  void (*registerExports)(runtime::ExportTable&);
  void (*loadDemoData)(db::Connection&);
};

/// The groups a test program exercises, those it depends on included. Each
/// test program defines it (see tests/TestedGroups.cpp of each folder).
std::vector<PickerGroup> testedGroups();

/// Adds the exports of every tested group to `table`.
void registerTestedExports(runtime::ExportTable& table);

/// Checks what every member's description must hold: its window has the
/// list, choose, close and sheet controls it names, one tab per sort tab,
/// and every field and key it names exists.
void expectConforming(const PickerDescription& description);

/// Plays a scenario file with the tested groups' exports, the data
/// library's globals and the record buffers, as the host plays it; gives
/// the transcript when it fails.
int playScenario(const std::string& path, std::string& transcript);

/// The database of the picker tests: every declared table, the demo rows of
/// the dictionary domains the program's tested groups name, and a working
/// folder of the program's own (for ".\Ventanas.cfg"). Each test
/// gets fresh parameters, an empty settings file and a scripted user that
/// plays the person on thread 1.
class PickerTest : public ::testing::Test {
protected:
  static void SetUpTestSuite();
  void SetUp() override;

  /// Runs a procedure on thread 1 with GlobalRequest set to `request` first
  /// and keeps the GlobalResponse it leaves.
  void callWith(runtime::Byte request, std::function<void()> procedure);
  /// Waits for the call to return and gives its response.
  runtime::Byte response();
  /// A record field ("TTEL:ID_TIPO_TEL") as thread 1's buffer holds it, clipped.
  std::string field(const std::string& label);
  /// The texts of one column of the list shown, top to bottom.
  std::vector<std::string> column(int column);

  runtime::ScriptedUser user_;

private:
  std::atomic<runtime::Byte> response_{0};
};

}  // namespace kantova::pickers::testing
