#include "platform/db/TestDatabase.h"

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
  // (The threads' own connections closed with the threads.)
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

// The Firebird client and engine keep character-set converters, ICU data and
// big-number state for the life of the process and never free them; the leak
// checker of sanitizer builds would report them at exit of every program that
// opens a database. Only their allocations are exempted.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfbclient.so\n"
         "leak:libEngine12.so\n"
         "leak:libicuuc.so\n"
         "leak:libicui18n.so\n"
         "leak:libtommath.so\n"
         "leak:iconv_open\n"
         // Without the scan of thread-local storage (see tools/test.sh), the
         // loader's blocks of threads' dynamic thread-local storage, and an
         // exception in flight when a death-test child exits, look lost.
         "leak:ld-linux-x86-64.so.2\n"
         "leak:__cxa_allocate_exception\n";
}
