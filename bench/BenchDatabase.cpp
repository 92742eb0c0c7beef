#include "bench/BenchDatabase.h"

#include <fcntl.h>
#include <unistd.h>

#include "bench/BenchRunFolder.h"
#include "dictionary/frame/FrameDemoData.h"
#include "dictionary/frame/FrameFiles.h"
#include "dictionary/frame/HelperFiles.h"
#include "frame/services/XParamClass.h"
#include "platform/classlib/support/XListasFormatosRecord.h"
#include "platform/data/dict/SchemaCreator.h"
#include "platform/data/files/FileCatalog.h"
#include "platform/data/lib/DataLibFiles.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/QueryResult.h"
#include "platform/db/SchemaRoutines.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::bench {

BenchDatabase::BenchDatabase(Setup setup) : setup_(std::move(setup)) {}

db::ConnectionSettings BenchDatabase::settings() const {
  db::ConnectionSettings s;
  s.database = (runFolder() / setup_.file).string();
  return s;
}

namespace {

// The database the windows' connection points at.
const BenchDatabase* current = nullptr;

}  // namespace

void BenchDatabase::use() {
  if (!made_)
    make();
  if (current == this)
    return;
  if (current != nullptr)
    db::ThreadConnection::close();
  current = this;
  db::ThreadConnection::configure(settings());
  frame::XPARAM.clear();
  frame::XPARAM.setInteractive(false);
  frame::XPARAM.Load();
  data::GLO.MotorDB = std::string("FIREBIRD");
  if (setup_.user != 0)
    data::Security.setUser(setup_.user, setup_.userName);
}

void BenchDatabase::make() {
  made_ = true;
  data::registerFiles();
  data::registerDataLibFiles();
  classlib::registerListFormatFile();
  frame::registerFrameFiles();
  frame::registerHelperFiles();
  if (setup_.registerTables)
    setup_.registerTables();
  {
    // Loaded without forced writes, for speed; timed with them below.
    db::ConnectionSettings s = settings();
    s.forcedWrites = false;
    db::Connection::createFirebirdDatabase(s);
    db::Connection connection = db::Connection::open(s);
    if (setup_.routines)
      db::SchemaRoutines::createMissing(connection);
    data::SchemaCreator::createAll(connection);
    frame::loadFrameDemoData(connection);
    if (setup_.load)
      setup_.load(connection);
  }
  // Timed as at a site: every commit waits for its pages to reach the disk,
  // so the product and its raw statements pay the same for each.
  db::Connection::setFirebirdForcedWrites(settings(), true);
  // The load's pages still waiting in the system's cache would be written
  // during the first timings, which would then pay for the load: they go
  // to the disk now.
  if (const int file = ::open(settings().database.c_str(), O_RDONLY | O_CLOEXEC); file >= 0) {
    ::fsync(file);
    ::close(file);
  }
}

db::Connection& BenchDatabase::raw() {
  if (raw_ == nullptr) {
    use();
    // Never closed: the program ends without unwinding its engine handles.
    raw_ = new db::Connection(db::Connection::open(settings()));
  }
  return *raw_;
}

void insertRows(db::Connection& connection, long first, long last, std::string_view insert) {
  connection.executeDefinition("EXECUTE BLOCK AS DECLARE I INTEGER = " + std::to_string(first) +
                               "; BEGIN WHILE (:I <= " + std::to_string(last) + ") DO BEGIN " +
                               std::string(insert) + "; I = :I + 1; END END");
}

std::string numberedText(std::string_view prefix, std::string_view number, int width) {
  return "'" + std::string(prefix) + "' || LPAD(CAST(" + std::string(number) + " AS VARCHAR(20)), " + std::to_string(width) + ", '0')";
}

void refreshIndexStatistics(db::Connection& connection, std::initializer_list<std::string_view> tables) {
  std::string names;
  for (std::string_view table : tables)
    names += (names.empty() ? "'" : ", '") + std::string(table) + "'";
  const db::QueryResult indexes =
      connection.query("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$RELATION_NAME IN (" + names + ")");
  for (const db::SqlRow& index : indexes.rows)
    connection.executeDefinition("SET STATISTICS INDEX " + *index[0]);
}

}  // namespace kantova::bench
