// kantova-desktop: the desktop front. It loads the library as kantova-host
// does, opens (or creates) its database, and shows the application's main
// window, where every window the library opens is drawn for a person.
#include <chrono>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

#include "platform/desktop/ActionQueue.h"
#include "platform/desktop/DesktopDriver.h"
#include "platform/desktop/MainFrame.h"
#include "platform/host/HostDatabase.h"
#include "platform/host/HostFrameMenu.h"
#include "platform/host/HostOptions.h"
#include "platform/host/WorkingContext.h"
#include "platform/host/HostScenario.h"
#include "platform/host/LoaderRestart.h"
#include "platform/host/StopSignals.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/base/LibraryLoader.h"
#include "platform/runtime/window/Runtime.h"
#include "platform/runtime/window/Threads.h"

namespace {

void callIfExported(const kantova::runtime::ExportTable& table, const char* name) {
  if (const auto* entry = table.find(name))
    entry->function({});
}

// The desktop opens its database (all but its help do): it starts once more
// through the loader without the loader's cache, which the engine's first
// attachment would otherwise map some five hundred times (see
// LoaderRestart.h). The loader runs this before any library's static
// initialisation.
[[maybe_unused]] void restartWhenOpening(int argc, char** argv, char** envp) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
      return;
  }
  kantova::host::restartWithoutLoaderCache(argc, argv, envp, "kantova-desktop");
}

#if KANTOVA_LOADER_RESTART
[[gnu::used, gnu::section(".preinit_array")]] void (*restartEntry)(int, char**, char**) = restartWhenOpening;
#endif

}  // namespace

int main(int argc, char** argv) {
  // SIGINT and SIGTERM close the windows and end the program as the host
  // does; they are taken before the toolkit and the database engine start
  // threads of their own.
  kantova::host::watchStopSignals("kantova-desktop");
  QApplication app(argc, argv);
  kantova::desktop::prepareApplication();
  // Restarted through the loader, the program is the loader's file to Qt,
  // which looks for its plugins beside it as well: the program's own folder
  // takes the loader's place, as in a plain start.
  if (const std::string own = kantova::host::programFileThroughLoader(); !own.empty()) {
    QStringList paths = QCoreApplication::libraryPaths();
    const QString loaderFolder = QCoreApplication::applicationDirPath();
    const QString ownFolder = QFileInfo(QString::fromStdString(own)).canonicalPath();
    for (QString& path : paths) {
      if (path == loaderFolder)
        path = ownFolder;
    }
    QCoreApplication::setLibraryPaths(paths);
    // The files shipped beside the program (the pictures) are found there too.
    app.setProperty("kantovaProgramFolder", ownFolder);
  }
  // The desktop takes the host's options (the database, the library, the
  // edition, the user, the working context) and its own.
  kantova::host::HostOptions options;
  std::string error;
  if (!kantova::host::parseHostOptions(argc, argv, options, error, kantova::host::OptionsFor::Desktop)) {
    std::cerr << "kantova-desktop: " << error << '\n' << kantova::host::desktopUsage();
    return 2;
  }
  if (options.help) {
    std::cout << kantova::host::desktopUsage();
    return 0;
  }
  std::string database = options.databasePath;
  std::string library = options.libraryPath;
  const std::string& scenario = options.scenarioPath;
  const std::string& screenshots = options.screenshotsPath;
  if (!screenshots.empty() && !QDir().mkpath(QString::fromStdString(screenshots))) {
    std::cerr << "kantova-desktop: no se pudo crear la carpeta " << screenshots << '\n';
    return 1;
  }
  // The index and the buttons' list hold this run's pictures only; each
  // picture appends its lines.
  if (!screenshots.empty()) {
    QFile::remove(QString::fromStdString(screenshots) + "/index.tsv");
    QFile::remove(QString::fromStdString(screenshots) + "/buttons.tsv");
  }

  if (library.empty())
    library = kantova::runtime::pathOfThisLibrary();
  const auto* table = kantova::runtime::loadExportTable(library, error);
  if (!table) {
    std::cerr << "kantova-desktop: " << error << '\n';
    return 1;
  }
  if (database.empty())
    database = kantova::host::defaultDatabasePath();
  {
    // A person who started the desk sees why it waits, and why it cannot
    // open; a scenario's run tells standard error only.
    std::unique_ptr<QMessageBox> notice;
    const bool person = scenario.empty();
    const auto waiting = [&](const std::string& text) {
      if (!person)
        return;
      notice = std::make_unique<QMessageBox>(QMessageBox::Information, "KANTOVA", QString::fromStdString(text),
                                             QMessageBox::NoButton);
      notice->setModal(false);
      notice->show();
      QCoreApplication::processEvents();
    };
    if (!kantova::host::openHostDatabase(database, error, waiting)) {
      notice.reset();
      std::cerr << "kantova-desktop: " << error << '\n';
      if (person) {
        QMessageBox told(QMessageBox::Critical, "KANTOVA", QString::fromStdString(error), QMessageBox::NoButton);
        told.addButton("Aceptar", QMessageBox::AcceptRole);
        told.exec();
      }
      return 1;
    }
  }

  kantova::host::allowWindows();
  callIfExported(*table, "KANTOVA:INIT@F10ERRORCLASS8INICLASS");
  if (!kantova::host::logInHostUser(options.user, error) ||
      !kantova::host::settleWorkingContext({options.company, options.branch}, error)) {
    std::cerr << "kantova-desktop: " << error << '\n';
    kantova::host::stopWatching();
    callIfExported(*table, "KANTOVA:KILL@F");
    kantova::db::ThreadConnection::close();
    return 1;
  }
  kantova::host::endStartReads();
  const std::string program = options.edition.empty() ? std::string(argv[0]) : options.edition;
  int status = 0;
  bool ended = true;
  {
    kantova::desktop::ActionQueue actions;
    if (!scenario.empty()) {
      // The scenario's runner plays the person (and owns thread 1) on a
      // thread of its own; the frame only shows what its windows publish.
      kantova::desktop::MainFrame frame(*table, nullptr, actions, options.development);
      // The runner is the host here: its frame menu is the headless host's,
      // the one a scenario names, whose items thread 1 runs.
      kantova::host::openHostFrame(*table, program);
      frame.setScreenshotFolder(screenshots);
      frame.show();
      std::thread player([&] {
        // Before each line the front catches up with the windows, so a
        // window that opens and closes between two lines is still shown
        // (and photographed). The runner's thread waits on the Qt thread,
        // never the other way round.
        int played = kantova::host::playScenario(scenario, *table, [&frame] {
          QMetaObject::invokeMethod(&frame, [&frame] { frame.follow(); }, Qt::BlockingQueuedConnection);
        });
        QMetaObject::invokeMethod(&app, [played] { QCoreApplication::exit(played); },
                                  Qt::QueuedConnection);
      });
      status = app.exec();
      player.join();
    } else {
      auto host = std::make_unique<kantova::runtime::HostThread>();
      kantova::desktop::MainFrame frame(*table, host.get(), actions, options.development);
      // The frame the suite's windows expect: the navigation bar, the ribbon
      // and the favourites read its menu bar from Q:MENU and have thread 1
      // run its items.
      frame.openFrame(program);
      auto previous = kantova::runtime::Runtime::setDriver(
          std::make_shared<kantova::desktop::DesktopDriver>(&frame));
      // A stop signal ends the main window's loop; the windows then close
      // as below. (In a scenario the signal closes the windows at once, and
      // the scenario ends with them.)
      kantova::host::setStopAction([&app] {
        QMetaObject::invokeMethod(&app, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
      });
      // The docks as the person left them at the last run.
      frame.setLayoutFile(kantova::desktop::MainFrame::defaultLayoutFile());
      frame.show();
      frame.openShell();
      status = app.exec();
      // Windows still open close as the application shuts down; their boxes
      // are answered by the headless driver from here on, and a stop signal
      // asks them to close.
      kantova::runtime::Runtime::setDriver(previous);
      kantova::host::setStopAction({});
      host->shutdown(std::chrono::seconds(10));
    }
    ended = kantova::runtime::Threads::shutdown(std::chrono::seconds(10));
  }
  const int taken = kantova::host::stopSignal();
  if (taken) status = 128 + taken;
  // A runtime thread still running would use what the static destructors
  // free: the program ends at once instead.
  if (!ended) {
    std::cerr << "kantova-desktop: hilos que no terminaron a tiempo\n";
    kantova::host::endNow(status != 0 ? status : 1);
  }
  kantova::host::stopWatching();
  kantova::host::closeHostFrame();
  callIfExported(*table, "KANTOVA:KILL@F");
  // The engine is detached before the process ends.
  kantova::db::ThreadConnection::close();
  return status;
}
