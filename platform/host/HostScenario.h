#pragma once

#include <functional>
#include <string>

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::host {

/// Plays a scenario file on the library's windows, with the data library's
/// globals, record buffers and the database connection behind the scenario's
/// `set`, `expect global`, `expect field` and `sql` lines. Returns the
/// runner's exit status: 0 when every expectation held. `beforeStep`, when
/// given, runs before each line (see runtime::ScenarioOptions::beforeStep).
int playScenario(const std::string& path, const runtime::ExportTable& exports,
                 std::function<void()> beforeStep = {});

}  // namespace kantova::host
