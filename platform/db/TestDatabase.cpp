#include "platform/db/TestDatabase.h"

#include "platform/db/EngineLeakSuppressions.h"

#include <ibase.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/db/DbError.h"
#include "platform/db/SchemaRoutines.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::db {

namespace {

std::filesystem::path temporaryRoot() {
  for (const char* name : {"TEMP", "TMPDIR"}) {
    const char* value = std::getenv(name);
    if (value && *value)
      return value;
  }
  return "/tmp";
}

}  // namespace

TestDatabase& TestDatabase::shared() {
  static TestDatabase database;
  return database;
}

TestDatabase::TestDatabase() {
  std::string pattern = (temporaryRoot() / "kantova-db-XXXXXX").string();
  if (!mkdtemp(pattern.data()))
    throw DbError("Creating a temporary folder for the test database in " + temporaryRoot().string(),
                  std::generic_category().message(errno));
  folder_ = pattern;
  path_ = folder_ / "test.fdb";
  Connection::createFirebirdDatabase(settings());
  // The stand-ins of the server's procedures and functions are part of every
  // database, as the host makes them when it opens one.
  {
    Connection connection = connect();
    SchemaRoutines::createMissing(connection);
  }
  ThreadConnection::configure(settings());
}

TestDatabase::~TestDatabase() {
  // The embedded engine stops its worker threads here, while the program
  // still runs, and the database file is released before its folder goes.
  // (The threads' own connections closed with the threads, or wait in the
  // pool, closed first.)
  ThreadConnection::closeIdle();
  fb_shutdown(10000, fb_shutrsn_app_stopped);
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

ConnectionSettings TestDatabase::settings() const {
  ConnectionSettings settings;
  settings.engine = Engine::Firebird;
  settings.database = path_.string();
  // KANTOVA_TEST_SERVER ("127.0.0.1/3051") runs the same tests through a
  // Firebird server on this machine, with the password the run generated.
  if (const char* server = std::getenv("KANTOVA_TEST_SERVER"); server != nullptr && *server != '\0') {
    settings.database = std::string(server) + ":" + path_.string();
    if (const char* user = std::getenv("ISC_USER"); user != nullptr && *user != '\0')
      settings.user = user;
    if (const char* password = std::getenv("ISC_PASSWORD"))
      settings.password = password;
  }
  // A test database is thrown away at the end: waiting for the disk on every
  // commit would only make the tests slow.
  settings.forcedWrites = false;
  return settings;
}

Connection TestDatabase::connect() const { return Connection::open(settings()); }

}  // namespace kantova::db

// The engine's allocations that live as long as the process are exempted
// from the leak report (see EngineLeakSuppressions.h).
extern "C" const char* __lsan_default_suppressions() { return kantova::db::kEngineLeakSuppressions; }
