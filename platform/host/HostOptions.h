#pragma once

#include <string>
#include <vector>

namespace kantova::host {

/// What the host program was asked to do on its command line.
struct HostOptions {
  enum class Action { List, Call, Scenario };

  Action action = Action::List;
  bool help = false;
  std::string databasePath;  ///< --db; empty means the demo database in the user's data folder.
  std::string libraryPath;   ///< --library; empty means the libkantova.so the host was built with.
  std::string scenarioPath;  ///< --scenario FILE.
  std::string exportName;    ///< --call NAME.
  /// --edicion NAME: the program name the navigation windows read the
  /// suite's edition from ("QueltoERP"); empty means the host's own name.
  std::string edition;
  std::vector<std::string> exportArgs;
};

/// Parses the command line; false with `error` set when it cannot be understood.
bool parseHostOptions(int argc, char** argv, HostOptions& options, std::string& error);

/// The usage text printed by --help and after a bad command line.
const char* hostUsage();

/// The demo database: $XDG_DATA_HOME/kantova/demo.fdb, else ~/.local/share/kantova/demo.fdb.
std::string defaultDatabasePath();

}  // namespace kantova::host
