#include "platform/data/files/DataTestDatabase.h"

#include "platform/data/dict/SchemaCreator.h"
#include "platform/data/files/FileCatalog.h"
#include "platform/data/files/testing/TestTables.h"
#include "platform/db/Connection.h"
#include "platform/db/TestDatabase.h"

namespace kantova::data {

DataTestDatabase& DataTestDatabase::shared() {
  static DataTestDatabase database;
  return database;
}

DataTestDatabase::DataTestDatabase() {
  registerFiles();
  testing::registerTestTables();
  db::Connection connection = db::TestDatabase::shared().connect();
  SchemaCreator::createAll(connection);
  testing::loadTestTableRows(connection);
}

db::Connection DataTestDatabase::connect() const { return db::TestDatabase::shared().connect(); }

}  // namespace kantova::data
