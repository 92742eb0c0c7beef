#include "platform/host/HostDatabase.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <utility>

#include "platform/data/dict/SchemaCreator.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/InstallationValues.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SchemaRoutines.h"
#include "platform/db/ThreadConnection.h"
#include "platform/data/files/LibraryFiles.h"
#include "platform/runtime/base/ThreadWaits.h"
#include "platform/runtime/settings/SettingsFile.h"

namespace kantova::host {

namespace {

namespace fs = std::filesystem;

// Whether the thread said when it waits before the start's reads.
bool startReadsAnnounced = false;

// Written into a database the host made once its tables and demo rows are
// all in: a demo database without it was left half made.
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

// Whether the demo database at `path` was made to the end. A file the engine
// cannot open at all counts as half made, unless the engine says another
// process holds it. The mark is read on the thread's connection, which a
// complete database keeps for the work that follows, so the check costs no
// attachment of its own; a half-made one is let go, to be set aside.
bool demoComplete(const std::string& path) {
  try {
    db::ThreadConnection::configure(settingsFor(path));
    auto mark = db::ThreadConnection::get().queryValue(
        "SELECT CAST(RDB$DESCRIPTION AS VARCHAR(100)) FROM RDB$DATABASE", {}, {.native = true});
    if (mark && *mark == kCompleteMark)
      return true;
  } catch (const db::DbError& e) {
    std::string text = e.engineText();
    if (text.find("lock") != std::string::npos || text.find("in use") != std::string::npos)
      return true;
  }
  db::ThreadConnection::close();
  return false;
}

// Makes a database with every table and the demo rows under a temporary name
// beside `path` and moves it into place only when it is complete, so that a
// creation cut short (a kill, a full disk) never leaves a file that a later
// run takes as made. On failure nothing is left at `path`.
void createDemoDatabase(const std::string& path, int& tables) {
  fs::path parent = fs::path(path).parent_path();
  if (!parent.empty())
    fs::create_directories(parent);
  const std::string partial = path + ".creando";
  // What a creation cut short left behind.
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

}  // namespace

bool openHostDatabase(const std::string& path, bool demo, std::string& error) {
  if (path.empty()) {
    error = "no se indicó la ruta de la base de datos";
    return false;
  }
  try {
    registerLibraryFiles();
    bool created = false;
    int tables = 0;
    if (!isServerPath(path)) {
      if (demo && fs::exists(path) && !demoComplete(path)) {
        const std::string aside = path + ".old";
        fs::rename(path, aside);
        std::cerr << "kantova-host: la base de datos de demostración " << path
                  << " estaba a medio hacer; se guardó como " << aside << " y se hace de nuevo\n";
      }
      if (!fs::exists(path)) {
        createDemoDatabase(path, tables);
        created = true;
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
    int made = data::SchemaCreator::createAll(connection, std::move(look.tables));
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
    error = e.what();
  } catch (const std::exception& e) {
    error = "No se pudo abrir la base de datos " + path + ": " + e.what();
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
