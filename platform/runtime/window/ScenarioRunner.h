#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::runtime {

class ExportTable;

/// What a scenario needs from the program that plays it. The runtime knows
/// nothing of the database or the data layer's globals and record buffers, so
/// the host passes them in as callbacks; a scenario that uses a command whose
/// callback is missing fails at that line.
struct ScenarioOptions {
  /// Where `call` finds its exports.
  const ExportTable* exports = nullptr;
  /// `sql "STATEMENT"`: runs a statement; returns false with a message on failure.
  std::function<bool(const std::string& statement, std::string& error)> runSql;
  /// `set NAME VALUE`: sets a global (GlobalRequest, GLO:MotorDB, ...); false
  /// with a message for a global it does not know.
  std::function<bool(const std::string& name, const std::string& value, std::string& error)>
      setGlobal;
  /// `expect global NAME VALUE`: a global's value, or nullopt for an unknown name.
  std::function<std::optional<std::string>(const std::string& name)> getGlobal;
  /// `expect field PREFIX:NAME VALUE`: a record field's value, or nullopt for
  /// an unknown field. Called on the thread of the current window (or thread 1
  /// when none is open), so that per-thread record buffers answer.
  std::function<std::optional<std::string>(const std::string& field)> getField;
  ScriptTimeouts timeouts;
  /// Where the files a scenario names (the rows of a queue argument, the
  /// answer of a `file` line) are found when their names are relative;
  /// runScenario(path) takes the scenario's own folder when this is empty.
  std::string folder;
  /// Called before each line runs, on the runner's thread. A front that
  /// mirrors the windows (the desktop) waits here until it has shown what
  /// the previous line left open, so no window passes unseen between lines.
  std::function<void()> beforeStep;
};

/// Plays a scenario: one action per line, as docs/scenarios.md describes,
/// writing a transcript of every window, message box, action and expectation
/// to `out`. Returns 0 when every line ran and every expectation held;
/// otherwise 1, after a line "FALLO línea N: ..." saying what was expected
/// and what was seen. A script that does not parse fails before anything runs.
int runScenario(std::istream& script, std::ostream& out, const ScenarioOptions& options);

/// As above, reading the script from a file; 2 when the file cannot be read.
int runScenario(const std::string& path, std::ostream& out, const ScenarioOptions& options);

}  // namespace kantova::runtime
