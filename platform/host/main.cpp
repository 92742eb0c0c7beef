// kantova-host: the stand-in for the suite's host executable. It loads the
// library, opens (or creates) its database, and either lists the exports,
// calls one by name, or plays a scenario of user actions on the windows.
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/host/HostDatabase.h"
#include "platform/host/HostFrameMenu.h"
#include "platform/host/HostOptions.h"
#include "platform/host/HostScenario.h"
#include "platform/host/LoaderRestart.h"
#include "platform/host/StopSignals.h"
#include "platform/host/WorkingContext.h"
#include "platform/runtime/base/ExportSignature.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/base/LibraryLoader.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/Threads.h"

using kantova::host::HostOptions;
using kantova::runtime::ExportTable;

namespace {

int listExports(const ExportTable& table) {
  std::cout << table.entries().size() << " exports\n";
  for (const auto& entry : table.entries())
    std::cout << entry.name << '\n';
  return 0;
}

// The library's initialisation and kill exports, called once each as the
// suite's host does; a library without them needs neither.
void callIfExported(const ExportTable& table, const char* name) {
  if (const auto* entry = table.find(name))
    entry->function({});
}

int callExport(const ExportTable& table, const HostOptions& options) {
  const auto* entry = table.find(options.exportName);
  if (!entry) {
    std::cerr << "kantova-host: no existe la exportación " << options.exportName << '\n';
    return 2;
  }
  // As many arguments as the signature has: the missing trailing ones empty
  // or 0; a queue argument names a file of rows, one row a line, whose text
  // the export receives.
  kantova::runtime::ExportArgs args = options.exportArgs;
  std::string error;
  if (!kantova::runtime::completeExportArgs(*entry, args, error)) {
    std::cerr << "kantova-host: " << error << '\n';
    return 2;
  }
  const auto parameters = kantova::runtime::exportParameters(entry->signature());
  for (std::size_t i = 0; i < options.exportArgs.size(); ++i) {
    if (parameters[i].kind != kantova::runtime::ExportParameter::Kind::Queue)
      continue;
    std::ifstream file(args[i], std::ios::binary);
    if (!file) {
      std::cerr << "kantova-host: no se puede leer el archivo de filas " << args[i] << '\n';
      return 2;
    }
    std::string rows;
    for (auto it = std::istreambuf_iterator<char>(file); it != std::istreambuf_iterator<char>(); ++it) {
      if (*it != '\r')
        rows += *it;
    }
    args[i] = rows;
  }
  std::string result;
  // A procedure that fails has been told to the person and undone at the
  // thread's boundary; the host answers with a failure status.
  if (!kantova::runtime::Threads::guard([&] { result = entry->function(args); }))
    return 1;
  if (!result.empty())
    std::cout << result << '\n';
  return 0;
}

// A start that opens the database (a call or a scenario; the export list and
// the help open none) starts once more through the loader without the
// loader's cache, which the engine's first attachment would otherwise map
// some five hundred times (see LoaderRestart.h). The loader runs this before
// any library's static initialisation. Whether a start opens the database
// only decides whether it is restarted, never what it does.
[[maybe_unused]] void restartWhenOpening(int argc, char** argv, char** envp) {
  bool opens = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0 ||
        std::strcmp(argv[i], "--list") == 0)
      return;
    opens = opens || std::strcmp(argv[i], "--call") == 0 || std::strcmp(argv[i], "--scenario") == 0;
  }
  if (opens)
    kantova::host::restartWithoutLoaderCache(argc, argv, envp, "kantova-host");
}

#if KANTOVA_LOADER_RESTART
[[gnu::used, gnu::section(".preinit_array")]] void (*restartEntry)(int, char**, char**) = restartWhenOpening;
#endif

// How long windows get to close at the end, before the host ends without
// waiting any more.
constexpr auto kClosingTime = std::chrono::seconds(10);

}  // namespace

int main(int argc, char** argv) {
  HostOptions options;
  std::string error;
  if (!kantova::host::parseHostOptions(argc, argv, options, error)) {
    std::cerr << "kantova-host: " << error << '\n' << kantova::host::hostUsage();
    return 2;
  }
  if (options.help) {
    std::cout << kantova::host::hostUsage();
    return 0;
  }
  // Listing the exports opens nothing a stop signal should close: the
  // signal's own default ends it. Everything else is watched from here on,
  // before the library or the engine starts a thread.
  if (options.action != HostOptions::Action::List)
    kantova::host::watchStopSignals("kantova-host");

  std::string library = options.libraryPath.empty() ? kantova::runtime::pathOfThisLibrary()
                                                     : options.libraryPath;
  const ExportTable* table = kantova::runtime::loadExportTable(library, error);
  if (!table) {
    std::cerr << "kantova-host: " << error << '\n';
    return 1;
  }

  if (options.action == HostOptions::Action::List)
    return listExports(*table);

  std::string database =
      options.databasePath.empty() ? kantova::host::defaultDatabasePath() : options.databasePath;
  if (!kantova::host::openHostDatabase(database, error)) {
    std::cerr << "kantova-host: " << error << '\n';
    return 1;
  }

  // In a scenario the runner starts thread 1 itself and this thread plays the
  // person; otherwise this thread is thread 1 and runs the called procedure.
  int status = 0;
  kantova::host::allowWindows();
  callIfExported(*table, "KANTOVA:INIT@F10ERRORCLASS8INICLASS");
  // The work is done as a user of the security table: its name and number
  // go into every note, mark and row keyed by a user.
  // The work is done in a company, a branch and a business unit, as the
  // suite's start-up settles them for the user.
  if (!kantova::host::logInHostUser(options.user, error) ||
      !kantova::host::settleWorkingContext({options.company, options.branch}, error)) {
    std::cerr << "kantova-host: " << error << '\n';
    kantova::host::stopWatching();
    callIfExported(*table, "KANTOVA:KILL@F");
    kantova::db::ThreadConnection::close();
    return 1;
  }
  kantova::host::endStartReads();
  // The frame the suite's windows expect: its system, program name, size
  // and menu.
  kantova::host::openHostFrame(*table, options.edition.empty() ? std::string(argv[0]) : options.edition);
  if (options.action == HostOptions::Action::Scenario) {
    status = kantova::host::playScenario(options.scenarioPath, *table);
  } else {
    kantova::runtime::Threads::attachMain();
    status = callExport(*table, options);
  }
  // Every runtime thread ends before anything static is destroyed: a thread
  // still running then would use what the destructors free.
  std::string stillRunning;
  bool ended = kantova::runtime::Threads::shutdown(kClosingTime, &stillRunning);
  if (options.action != HostOptions::Action::Scenario)
    kantova::runtime::Threads::detachMain();
  if (!ended || kantova::runtime::Threads::running(1)) {
    std::cerr << "kantova-host: hilos que no terminaron a tiempo: "
              << (stillRunning.empty() ? "1" : stillRunning) << '\n';
    const int taken = kantova::host::stopSignal();
    kantova::host::endNow(taken ? 128 + taken : (status != 0 ? status : 1));
  }
  kantova::host::stopWatching();
  kantova::host::closeHostFrame();
  callIfExported(*table, "KANTOVA:KILL@F");
  // The engine is detached before the process ends.
  kantova::db::ThreadConnection::close();
  if (const int taken = kantova::host::stopSignal())
    return 128 + taken;
  return status;
}
