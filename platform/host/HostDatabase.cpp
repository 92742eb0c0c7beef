#include "platform/host/HostDatabase.h"

#include <filesystem>
#include <iostream>

#include "platform/data/dict/SchemaCreator.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SchemaRoutines.h"
#include "platform/db/ThreadConnection.h"
#include "platform/exports/LibraryFiles.h"

namespace kantova::host {

namespace {

// "server:/path/file.fdb" names a Firebird server; a plain path (which may
// itself hold no colon on this platform) is an embedded database file.
bool isServerPath(const std::string& path) {
  auto colon = path.find(':');
  return colon != std::string::npos && colon > 0 && path[0] != '/';
}

}  // namespace

bool openHostDatabase(const std::string& path, std::string& error) {
  db::ConnectionSettings settings;
  settings.engine = db::Engine::Firebird;
  settings.database = path;
  try {
    bool created = false;
    if (!isServerPath(path) && !std::filesystem::exists(path)) {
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
