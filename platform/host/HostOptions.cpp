/*
 * Reads the start settings of the headless host and the desktop, which share one parser and one
 * block of usage text and differ in a few options. The parser turns the command line into a
 * HostOptions and checks the user number without converting it for later use. The login then
 * settles which user works, from that text, the settings file or the demo administrator, and so
 * has to run after the parser. The path helper only composes a name from the environment and
 * touches no file.
 */
#include "platform/host/HostOptions.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/data/lib/SecurityClass.h"
#include "platform/runtime/settings/SettingsFile.h"
#include "platform/runtime/values/Text.h"

namespace kantova::host {

namespace {

// The options both programs take, as the usage texts give them.
constexpr const char* kSharedOptions =
    "  --db PATH        database file (created with the demo data when missing);\n"
    "                   host:path reaches a Firebird server\n"
    "  --library PATH   the library (else the libkantova.so the program was built with)\n"
    "  --edicion NAME   run as the suite's program NAME (\"QueltoERP\"), whose name\n"
    "                   decides the modules the navigation windows offer; without\n"
    "                   it the program's own file name, which names no edition\n"
    "  --usuario NUMBER work as that user of SEG_User (when not given, the one the\n"
    "                   settings file KANTOVA_DB_SETTINGS names in [KANTOVA]\n"
    "                   Usuario, else the demo administrator, -1)\n"
    "  --empresa NUMBER the company the work starts in (else [KANTOVA] Empresa of\n"
    "                   that settings file, else the installation's only company)\n"
    "  --sucursal NUMBER the working branch at start (else [KANTOVA] Sucursal, else\n"
    "                   the user's own branch, the remembered one, the only one or\n"
    "                   the first active one)\n";

}  // namespace

const char* hostUsage() {
  // Static because the caller gets a bare pointer into this string: it is built on the first call
  // and has to outlive the return.
  static const std::string text =
      std::string("usage: kantova-host [--db PATH] [--library PATH] [--edicion NAME] [--usuario NUMBER]"
                  " [--empresa NUMBER] [--sucursal NUMBER] [--list | --call EXPORT [ARG...] | --scenario FILE]\n") +
      kSharedOptions +
      "  --list           print the library's export table (the default)\n"
      "  --call EXPORT    call one exported procedure by name with the given arguments\n"
      "                   (missing trailing ones empty or 0; a queue argument names a\n"
      "                   file of rows, one a line, fields separated by tabs)\n"
      "  --scenario FILE  play a scenario of user actions and print its transcript\n";
  return text.c_str();
}

const char* desktopUsage() {
  static const std::string text =
      std::string("usage: kantova-desktop [--db PATH] [--library PATH] [--edicion NAME] [--usuario NUMBER]"
                  " [--empresa NUMBER] [--sucursal NUMBER] [--desarrollo]"
                  " [--scenario FILE [--screenshots FOLDER]]\n") +
      kSharedOptions +
      "  --desarrollo     offer the developer's \"Procedimientos\" menu and panel, which\n"
      "                   start any export, whoever works (the administrator has them\n"
      "                   always; every other user reaches what the menu table gives him)\n"
      "  --scenario FILE  play a scenario while the windows show\n"
      "  --screenshots FOLDER  with --scenario, a PNG of each window when it shows\n";
  return text.c_str();
}

// Reads from argv[1] on and stops at the first error, leaving in `options` what was read before
// it. An option of the other program falls through to the unknown-option branch, so the desktop
// refuses --list and --call. A value option given twice keeps the last value, and --help does not
// end the reading: a wrong option after it still fails.
bool parseHostOptions(int argc, char** argv, HostOptions& options, std::string& error, OptionsFor program) {
  const bool desktop = program == OptionsFor::Desktop;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Moves the loop's own index onto the value, so the loop does not read it again as an option.
    // The next word is taken whatever it looks like: "--edicion --list" gives the edition
    // "--list".
    auto needValue = [&](std::string& into) {
      if (i + 1 >= argc) {
        error = std::string(arg) + " necesita un valor";
        return false;
      }
      into = argv[++i];
      return true;
    };
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--list" && !desktop) {
      options.action = HostOptions::Action::List;
    } else if (arg == "--db") {
      if (!needValue(options.databasePath)) return false;
      // An empty path would otherwise mean the demo database, which the
      // person did not ask for.
      if (options.databasePath.empty()) {
        error = "--db necesita la ruta de una base de datos, no un texto vacío";
        return false;
      }
    } else if (arg == "--edicion") {
      if (!needValue(options.edition)) return false;
    } else if (arg == "--usuario") {
      if (!needValue(options.user)) return false;
      const char* last = options.user.data() + options.user.size();
      std::int32_t number = 0;
      // The whole text must be one 32-bit number: "-1" passes, "12a" stops before `last`,
      // "3000000000" is out of range and an empty text has no digits. Only the text is kept;
      // logInHostUser converts it again.
      const auto [end, failed] = std::from_chars(options.user.data(), last, number);
      if (failed != std::errc() || end != last) {
        error = "--usuario necesita el número de un usuario, no \"" + options.user + "\"";
        return false;
      }
    } else if (arg == "--empresa") {
      if (!needValue(options.company)) return false;
    } else if (arg == "--sucursal") {
      if (!needValue(options.branch)) return false;
    } else if (arg == "--library") {
      if (!needValue(options.libraryPath)) return false;
    } else if (arg == "--scenario") {
      if (!needValue(options.scenarioPath)) return false;
      options.action = HostOptions::Action::Scenario;
    } else if (arg == "--call" && !desktop) {
      if (!needValue(options.exportName)) return false;
      options.action = HostOptions::Action::Call;
      // `i` stands on the export's name here, so everything after it goes to the export, even
      // words that look like options: "--call X --db Y" passes "--db" and "Y". The host's own
      // options must therefore come before --call.
      options.exportArgs.assign(argv + i + 1, argv + argc);
      break;
    } else if (arg == "--screenshots" && desktop) {
      if (!needValue(options.screenshotsPath)) return false;
    } else if (arg == "--desarrollo" && desktop) {
      options.development = true;
    } else {
      error = "opción desconocida: " + std::string(arg);
      return false;
    }
  }
  // The desktop shows its windows whatever it plays: without a scenario it
  // opens for a person, not to list the exports.
  if (desktop && options.action == HostOptions::Action::List && !options.screenshotsPath.empty()) {
    // Tested only after the loop, so that --screenshots may stand before --scenario.
    error = "--screenshots necesita --scenario";
    return false;
  }
  return true;
}

// A user given by the caller wins over the settings file, which is then not opened. A file without
// the key leaves the demo administrator, but a key whose value is no number fails instead of
// falling back to him.
bool logInHostUser(const std::string& user, std::string& error) {
  std::int32_t number = data::kDemoAdministrator;
  std::string named = user;
  // Without --usuario, the settings file that names the database's
  // credentials may name the user too (section "KANTOVA", key "Usuario").
  if (const char* file = std::getenv("KANTOVA_DB_SETTINGS"); named.empty() && file != nullptr && *file != '\0') {
    runtime::SettingsFile ini{std::filesystem::path(file)};
    if (auto fromFile = ini.tryFetch("KANTOVA", "Usuario")) {
      // Trimmed first because from_chars skips no blanks and the check below wants the number to
      // fill the text.
      named = std::string(runtime::trim(*fromFile));
      const char* last = named.data() + named.size();
      const auto [end, failed] = std::from_chars(named.data(), last, number);
      if (named.empty() || failed != std::errc() || end != last) {
        error = "el archivo de configuración " + std::string(file) +
                " necesita el número de un usuario en [KANTOVA] Usuario, no \"" + named + "\"";
        return false;
      }
    }
  } else if (!named.empty()) {
    // The result is not looked at: `user` is expected to have passed the number check in
    // parseHostOptions.
    std::from_chars(named.data(), named.data() + named.size(), number);
  }
  return data::Security.logIn(static_cast<runtime::Long>(number), error);
}

std::string defaultDatabasePath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  std::string base;
  if (dataHome && *dataHome) {
    base = dataHome;
  } else {
    const char* home = std::getenv("HOME");
    // An empty variable counts as unset. With HOME=/home/u and no XDG_DATA_HOME the result is
    // /home/u/.local/share/kantova/demo.fdb; without either it lies under /tmp/.local/share.
    base = std::string(home && *home ? home : "/tmp") + "/.local/share";
  }
  return base + "/kantova/demo.fdb";
}

}  // namespace kantova::host
