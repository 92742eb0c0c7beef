#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "platform/runtime/window/Driver.h"

namespace kantova::runtime {

/// Runs external programs from an argument vector with posix_spawn, never
/// through a shell. Programs are named by the suite ("FingerPrint", "rp",
/// "xdg-open") and found through a configurable map from names to paths;
/// a name not in the map is looked up on PATH when it has no "/", and a path
/// must name an existing executable file.
class Launcher {
public:
  static Launcher& instance();

  /// Maps a program name (matched without regard to case) to a path.
  void setProgram(const std::string& name, const std::string& path);
  void clearPrograms();
  /// Where a name the map does not hold is looked up next (an installation's
  /// own table of programs); an empty answer leaves the name as it is. An
  /// empty function looks nowhere.
  void setProgramLookup(std::function<std::string(const std::string&)> lookup);
  /// The path a name stands for: its mapping, or the name itself.
  std::string resolve(const std::string& name) const;

  /// Starts the program; when asked to wait, waits at most the request's
  /// timeout and then ends the program, reporting that it did not finish.
  LaunchResult run(const LaunchRequest& request) const;

private:
  mutable std::mutex mutex_;
  std::map<std::string, std::string> programs_;
  std::function<std::string(const std::string&)> lookup_;
};

}  // namespace kantova::runtime
