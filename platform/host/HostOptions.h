#pragma once

#include <string>
#include <vector>

namespace kantova::host {

/// The program whose command line is read: both take the same options for
/// the database, the library, the edition, the user and the working context;
/// the host lists and calls exports, the desktop takes pictures of a
/// scenario's windows and may open for development.
enum class OptionsFor { Host, Desktop };

/// What the host program (or the desktop) was asked to do on its command line.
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
  /// --usuario NUMBER: the user of SEG_User the host works as; empty means
  /// the demo administrator. No password is ever taken on the command line.
  std::string user;
  /// --empresa NUMBER and --sucursal NUMBER: the company and the branch the
  /// work starts in; empty means the settings file's, else the start-up's
  /// own choice (WorkingContext.h).
  std::string company;
  std::string branch;
  std::vector<std::string> exportArgs;
  /// --screenshots FOLDER (the desktop, with --scenario): a PNG of each
  /// window when it shows.
  std::string screenshotsPath;
  /// --desarrollo (the desktop): the developer's aids are offered whoever
  /// works, as they are to the administrator.
  bool development = false;
};

/// Parses the command line of `program`; false with `error` set when it
/// cannot be understood (an option the other program takes included).
bool parseHostOptions(int argc, char** argv, HostOptions& options, std::string& error,
                      OptionsFor program = OptionsFor::Host);

/// The usage text printed by --help and after a bad command line.
const char* hostUsage();
const char* desktopUsage();

/// Starts the work as the user the command line names (a number of
/// SEG_User), or as the demo administrator when it names none; false with
/// `error` when that user does not exist or cannot be read.
bool logInHostUser(const std::string& user, std::string& error);

/// The demo database: $XDG_DATA_HOME/kantova/demo.fdb, else ~/.local/share/kantova/demo.fdb.
std::string defaultDatabasePath();

}  // namespace kantova::host
