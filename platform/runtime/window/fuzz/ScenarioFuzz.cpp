// Feeds arbitrary scripts to the scenario player: it may not crash or hang.
// No export exists and the waits are short, so a script that parses plays
// against no window at all and fails quickly at its first expectation.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/ScenarioRunner.h"

using namespace kantova::runtime;
using namespace std::chrono_literals;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const ExportTable exports;
  ScenarioOptions options;
  options.exports = &exports;
  options.timeouts = ScriptTimeouts{.window = 1ms, .settle = 1ms, .answer = 1ms, .call = 1ms};
  std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out;
  runScenario(script, out, options);
  return 0;
}
