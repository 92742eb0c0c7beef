#include "platform/host/HostDatabase.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "platform/data/dict/SchemaCreator.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SchemaRoutines.h"
#include "platform/db/ThreadConnection.h"
#include "platform/exports/LibraryFiles.h"
#include "platform/runtime/settings/SettingsFile.h"

namespace kantova::host {

namespace {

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

}  // namespace

bool openHostDatabase(const std::string& path, std::string& error) {
  db::ConnectionSettings settings;
  settings.engine = db::Engine::Firebird;
  settings.database = path;
  readCredentials(settings);
  try {
    bool created = false;
    if (isServerPath(path)) {
      // A missing database on a server is created there, as a missing file is.
      try {
        db::Connection::open(settings);
      } catch (const db::DbError& e) {
        if (!isMissingOnServer(e))
          throw;
        db::Connection::createFirebirdDatabase(settings);
        created = true;
      }
    } else if (!std::filesystem::exists(path)) {
      std::filesystem::path parent = std::filesystem::path(path).parent_path();
      if (!parent.empty())
        std::filesystem::create_directories(parent);
      db::Connection::createFirebirdDatabase(settings);
      created = true;
    }
    db::ThreadConnection::configure(settings);
    registerLibraryFiles();
    db::Connection& connection = db::ThreadConnection::get();
    int tables = data::SchemaCreator::createAll(connection);
    db::SchemaRoutines::createMissing(connection);
    if (created) {
      loadLibraryDemoData(connection);
      std::cerr << "kantova-host: base de datos de demostración creada en " << path << " ("
                << tables << " tablas)\n";
    }
    return true;
  } catch (const db::DbError& e) {
    error = e.what();
  } catch (const std::exception& e) {
    error = "No se pudo abrir la base de datos " + path + ": " + e.what();
  }
  return false;
}

}  // namespace kantova::host
