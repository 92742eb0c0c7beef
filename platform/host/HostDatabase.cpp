#include "platform/host/HostDatabase.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <utility>

#include "platform/data/dict/SchemaCreator.h"
#include "platform/data/files/LibraryFiles.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/InstallationValues.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SchemaRoutines.h"
#include "platform/db/ThreadConnection.h"
#include "platform/host/CreationLock.h"
#include "platform/runtime/base/SystemReason.h"
#include "platform/runtime/base/ThreadWaits.h"
#include "platform/runtime/settings/SettingsFile.h"

namespace kantova::host {

namespace {

namespace fs = std::filesystem;

// Whether the thread said when it waits before the start's reads.
bool startReadsAnnounced = false;

// How long a start waits for another process of the machine that is making
// the same new database file: making the demo database takes a few seconds.
constexpr std::chrono::seconds kCreationWait{120};

// Written into a database the host made once its tables and demo rows are
// all in.
constexpr const char* kCompleteMark = "KANTOVA: base de demostración completa";

// "server:/path/file.fdb" names a Firebird server; a plain path (which may
// itself hold no colon on this platform) is an embedded database file.
bool isServerPath(const std::string& path) {
  auto colon = path.find(':');
  return colon != std::string::npos && colon > 0 && path[0] != '/';
}

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The user and password of a server: from the settings file that
// KANTOVA_DB_SETTINGS names (section "Base de datos", keys "Usuario" and
// "Clave"), else from Firebird's own ISC_USER and ISC_PASSWORD. Never from
// the command line, whose arguments every user of the machine can read.
void readCredentials(db::ConnectionSettings& settings) {
  if (std::string file = environment("KANTOVA_DB_SETTINGS"); !file.empty()) {
    runtime::SettingsFile ini{std::filesystem::path(file)};
    if (auto user = ini.tryFetch("Base de datos", "Usuario"); user && !user->empty())
      settings.user = *user;
    if (auto password = ini.tryFetch("Base de datos", "Clave"))
      settings.password = *password;
    return;
  }
  if (std::string user = environment("ISC_USER"); !user.empty())
    settings.user = user;
  settings.password = environment("ISC_PASSWORD");
}

// Whether a server said that the database file does not exist.
bool isMissingOnServer(const db::DbError& error) {
  return error.engineText().find("No such file or directory") != std::string::npos;
}

db::ConnectionSettings settingsFor(const std::string& path) {
  db::ConnectionSettings settings;
  settings.engine = db::Engine::Firebird;
  settings.database = path;
  readCredentials(settings);
  return settings;
}

// Makes a database with every table and the demo rows under a temporary name
// beside `path` and moves it into place only when it is complete, so that a
// creation cut short (a kill, a full disk) never leaves a file that a later
// run takes as made: a file at `path` is always whole. The caller holds the
// creation lock (CreationLock), so a "PATH.creando" found here is what a
// creation that ended without finishing left behind. On failure nothing is
// left at `path`.
void createDemoDatabase(const std::string& path, int& tables) {
  const std::string partial = path + ".creando";
  fs::remove(partial);
  // The file is filled without forced writes, since a creation cut short is
  // thrown away anyway; they are turned on before the file takes its name, as
  // the database the desk then works on needs them.
  db::ConnectionSettings filling = settingsFor(partial);
  filling.forcedWrites = false;
  db::Connection::createFirebirdDatabase(filling);
  try {
    db::ThreadConnection::configure(settingsFor(partial));
    db::Connection& connection = db::ThreadConnection::get();
    tables = data::SchemaCreator::createAll(connection);
    db::SchemaRoutines::createMissing(connection);
    loadLibraryDemoData(connection);
    // Earlier builds read this comment as the mark of a whole demo database
    // and set aside one without it; it is kept for them.
    connection.execute(std::string("COMMENT ON DATABASE IS '") + kCompleteMark + "'", {},
                       {.native = true});
    db::ThreadConnection::close();
    db::Connection::setFirebirdForcedWrites(settingsFor(partial), true);
    fs::rename(partial, path);
  } catch (...) {
    db::ThreadConnection::close();
    std::error_code ignored;
    fs::remove(partial, ignored);
    throw;
  }
}

// Makes the database file `path` unless another process of the machine made
// it meanwhile: desks started at once on a new file wait, told so and for a
// bounded time, while the first one makes it, then open what it made.
// Returns whether this process made it; throws what stopped it.
bool createUnlessMadeMeanwhile(const std::string& path, int& tables,
                               const std::function<void(const std::string&)>& waiting) {
  fs::path parent = fs::path(path).parent_path();
  if (!parent.empty())
    fs::create_directories(parent);
  CreationLock lock(path);
  std::string why;
  const CreationLock::Taken taken = lock.take(
      kCreationWait,
      [&] {
        const std::string notice = "Otra estación está creando la base de datos " + path +
                                   "; se espera a que termine.";
        std::cerr << "kantova-host: otra estación está creando la base de datos " << path
                  << "; se espera a que termine\n";
        if (waiting)
          waiting(notice);
      },
      why);
  switch (taken) {
    case CreationLock::Taken::Yes:
      break;
    case CreationLock::Taken::TimedOut:
      throw std::runtime_error("otra estación no terminó de crear la base de datos en " +
                               std::to_string(kCreationWait.count()) +
                               " segundos; vuelva a intentarlo cuando termine");
    case CreationLock::Taken::Failed:
      throw std::runtime_error(why);
  }
  if (fs::exists(path))
    return false;
  createDemoDatabase(path, tables);
  return true;
}

// Whether the program made this database as its demo: it wrote its mark as
// the database's comment.
bool madeAsDemo(db::Connection& connection) {
  const auto mark =
      connection.queryValue("SELECT CAST(RDB$DESCRIPTION AS VARCHAR(100)) FROM RDB$DATABASE", {}, {.native = true});
  return mark && *mark == kCompleteMark;
}

// What a person reads when a database could not be opened or made: the
// system's words, the file left as it is; the engine's go to the trace.
std::string failureText(const std::string& path, const db::DbError& error, bool existed) {
  std::string text = (existed ? "No se pudo abrir la base de datos " : "No se pudo crear la base de datos ") + path;
  if (existed && error.engineText().find("shutdown") != std::string::npos)
    text += ": está cerrada para mantenimiento";
  if (existed)
    text += ". Se deja como está.";
  else
    text += ".";
  data::traceEngineFailure(text, error.engineText(), error.nativeCode());
  return text;
}

}  // namespace

bool openHostDatabase(const std::string& path, std::string& error,
                      const std::function<void(const std::string& notice)>& waiting) {
  if (path.empty()) {
    error = "no se indicó la ruta de la base de datos";
    return false;
  }
  // Whether the failure below met a database that was there before: such a
  // database is only ever opened, never set aside, replaced or made again.
  bool existed = true;
  try {
    registerLibraryFiles();
    bool created = false;
    int tables = 0;
    if (!isServerPath(path)) {
      // A file at the path is whole (a creation moves it there only once
      // complete) and is opened as it is.
      if (!fs::exists(path)) {
        existed = false;
        created = createUnlessMadeMeanwhile(path, tables, waiting);
        existed = true;
      }
    } else {
      // A missing database on a server is created there, as a missing file
      // is; the schema and demo rows follow on the open connection below.
      try {
        db::Connection::open(settingsFor(path));
      } catch (const db::DbError& e) {
        if (!isMissingOnServer(e))
          throw;
        db::Connection::createFirebirdDatabase(settingsFor(path));
        created = true;
      }
    }
    db::ThreadConnection::configure(settingsFor(path));
    // The start's reads keep their transaction until endStartReads: the
    // thread says so as a window's thread does, since the connection asks
    // it again whenever it is taken.
    startReadsAnnounced = runtime::ThreadWaits::announced();
    runtime::ThreadWaits::setAnnounced(true);
    db::Connection& connection = db::ThreadConnection::get();
    // The tables, the routines and the width mark, read together; what is
    // missing is made below.
    data::SchemaCreator::Look look = data::SchemaCreator::look(connection);
    const std::set<std::string> present = look.tables;
    int made = data::SchemaCreator::createAll(connection, std::move(look.tables));
    // A table this build adds to a database made by an earlier one: the demo
    // this program made (its comment says so) gets its rows, any other
    // database keeps it empty for its installation to fill.
    if (made > 0 && !created && madeAsDemo(connection)) {
      std::set<std::string> added;
      for (const std::string& table : data::SchemaCreator::look(connection).tables)
        if (!present.count(table)) added.insert(table);
      completeLibraryDemoData(connection, added);
    }
    // A database made before a text column was widened takes its new width
    // here, its rows kept whole; one already checked under this build's
    // declarations is known by its mark.
    const data::SchemaCreator::Widening widening = data::SchemaCreator::widenUnlessMarked(
        connection, data::SchemaCreator::declarationFingerprint(), look.mark);
    for (const auto& widened : widening.widened)
      std::cerr << "kantova-host: columna " << widened.table << "." << widened.column << " ensanchada de "
                << widened.stored << " a " << widened.declared << " caracteres\n";
    if (!widening.unmarked.empty())
      data::traceEngineFailure("No se pudo marcar la base de datos como revisada; la próxima apertura revisa "
                               "de nuevo el ancho de sus columnas",
                               widening.unmarked);
    db::SchemaRoutines::createMissing(connection, look.routines);
    // A routine made by an earlier build takes this build's text; one the
    // engine will not replace (another desk running it, a dependant of a
    // changed signature) stays as it is until the next opening tries again.
    try {
      const db::SchemaRoutines::Replacing replacing = db::SchemaRoutines::replaceChanged(connection, look.routinesMark);
      for (const std::string& name : replacing.replaced)
        std::cerr << "kantova-host: rutina " << name << " reemplazada por la de esta versión\n";
      if (!replacing.refused.empty())
        data::traceEngineFailure("No se pudieron reemplazar rutinas de la base de datos; la próxima apertura "
                                 "lo intenta de nuevo",
                                 replacing.refused);
      if (!replacing.unmarked.empty())
        data::traceEngineFailure("No se pudo marcar la base de datos como revisada; la próxima apertura revisa "
                                 "de nuevo sus rutinas",
                                 replacing.unmarked);
    } catch (const db::DbError& e) {
      data::traceEngineFailure("No se pudieron leer las rutinas de la base de datos; la próxima apertura las "
                               "revisa de nuevo",
                               e.engineText());
    }
    if (created && isServerPath(path))
      loadLibraryDemoData(connection);
    // The installation's database name, unless its settings file says another.
    data::InstallationValues::setHostValue("DB", "DB", data::InstallationValues::databaseName(path));
    if (created)
      std::cerr << "kantova-host: base de datos de demostración creada en " << path << " ("
                << tables + made << " tablas)\n";
    return true;
  } catch (const db::DbError& e) {
    error = failureText(path, e, existed);
  } catch (const std::filesystem::filesystem_error& e) {
    // The library's own words are English: the person reads the system's
    // reason, the trace keeps the rest.
    data::traceEngineFailure("Falla de archivos al abrir la base de datos", e.what());
    error = (existed ? "No se pudo abrir la base de datos " : "No se pudo crear la base de datos ") + path + ": " +
            runtime::systemReason(e.code());
  } catch (const std::exception& e) {
    error = (existed ? "No se pudo abrir la base de datos " : "No se pudo crear la base de datos ") + path + ": " +
            e.what();
  }
  runtime::ThreadWaits::setAnnounced(startReadsAnnounced);
  db::ThreadConnection::close();
  return false;
}

void endStartReads() {
  runtime::ThreadWaits::setAnnounced(startReadsAnnounced);
  if (!db::ThreadConnection::configured())
    return;
  try {
    db::Connection& connection = db::ThreadConnection::get();
    try {
      connection.endKeptReads();
    } catch (const db::DbError& e) {
      data::traceEngineFailure("No se pudo confirmar la lectura del arranque", e.engineText());
    }
    connection.setKeepReads(startReadsAnnounced);
  } catch (const db::DbError& e) {
    data::traceEngineFailure("No se pudo cerrar la lectura del arranque", e.engineText());
  }
}

}  // namespace kantova::host
