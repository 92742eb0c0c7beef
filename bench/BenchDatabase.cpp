#include "bench/BenchDatabase.h"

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
#include "platform/db/ThreadConnection.h"

namespace kantova::bench {

BenchDatabase::BenchDatabase(Setup setup) : setup_(std::move(setup)) {}

db::ConnectionSettings BenchDatabase::settings() const {
  db::ConnectionSettings s;
  s.database = (runFolder() / setup_.file).string();
  return s;
}

void BenchDatabase::use() {
  if (used_)
    return;
  used_ = true;
  data::registerFiles();
  data::registerDataLibFiles();
  classlib::registerListFormatFile();
  frame::registerFrameFiles();
  frame::registerHelperFiles();
  if (setup_.registerTables)
    setup_.registerTables();
  {
    db::ConnectionSettings s = settings();
    s.forcedWrites = false;
    db::Connection::createFirebirdDatabase(s);
    db::Connection connection = db::Connection::open(s);
    data::SchemaCreator::createAll(connection);
    frame::loadFrameDemoData(connection);
    if (setup_.load)
      setup_.load(connection);
  }
  db::ThreadConnection::configure(settings());
  frame::XPARAM.clear();
  frame::XPARAM.setInteractive(false);
  frame::XPARAM.Load();
  data::GLO.MotorDB = std::string("FIREBIRD");
  if (setup_.user != 0)
    data::Security.setUser(setup_.user, "bench");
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

}  // namespace kantova::bench
