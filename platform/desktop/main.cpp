// kantova-desktop: the desktop front. It loads the library as kantova-host
// does, opens (or creates) its database, and shows the application's main
// window, where every window the library opens is drawn for a person.
#include <chrono>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include <QApplication>

#include "platform/desktop/ActionQueue.h"
#include "platform/desktop/DesktopDriver.h"
#include "platform/desktop/MainFrame.h"
#include "platform/host/HostDatabase.h"
#include "platform/host/HostOptions.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/base/LibraryLoader.h"
#include "platform/runtime/window/Runtime.h"
#include "platform/runtime/window/Threads.h"

namespace {

const char* kUsage =
    "uso: kantova-desktop [--db RUTA|servidor:ruta] [--library RUTA]\n"
    "  --db       la base de datos (por omisión, la de demostración)\n"
    "  --library  la biblioteca (por omisión, libkantova.so)\n";

void callIfExported(const kantova::runtime::ExportTable& table, const char* name) {
  if (const auto* entry = table.find(name))
    entry->function({});
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  std::string database;
  std::string library;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help") {
      std::cout << kUsage;
      return 0;
    }
    if ((arg == "--db" || arg == "--library") && i + 1 < argc) {
      (arg == "--db" ? database : library) = argv[++i];
      continue;
    }
    std::cerr << "kantova-desktop: argumento desconocido " << arg << '\n' << kUsage;
    return 2;
  }

  std::string error;
  if (library.empty())
    library = kantova::runtime::pathOfThisLibrary();
  const auto* table = kantova::runtime::loadExportTable(library, error);
  if (!table) {
    std::cerr << "kantova-desktop: " << error << '\n';
    return 1;
  }
  if (database.empty())
    database = kantova::host::defaultDatabasePath();
  if (!kantova::host::openHostDatabase(database, error)) {
    std::cerr << "kantova-desktop: " << error << '\n';
    return 1;
  }

  callIfExported(*table, "KANTOVA:INIT@F10ERRORCLASS8INICLASS");
  int status = 0;
  {
    kantova::desktop::ActionQueue actions;
    auto host = std::make_unique<kantova::runtime::HostThread>();
    kantova::desktop::MainFrame frame(*table, *host, actions);
    auto previous = kantova::runtime::Runtime::setDriver(
        std::make_shared<kantova::desktop::DesktopDriver>(&frame));
    frame.show();
    status = app.exec();
    // Windows still open close as the application shuts down; their boxes
    // are answered by the headless driver from here on.
    kantova::runtime::Runtime::setDriver(previous);
    host->shutdown(std::chrono::seconds(10));
    kantova::runtime::Threads::shutdown(std::chrono::seconds(10));
  }
  callIfExported(*table, "KANTOVA:KILL@F");
  return status;
}
