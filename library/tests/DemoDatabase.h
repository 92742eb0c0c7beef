#pragma once

#include <mutex>

#include "platform/data/dict/SchemaCreator.h"
#include "platform/data/files/LibraryFiles.h"
#include "platform/db/Connection.h"
#include "platform/db/TestDatabase.h"

namespace kantova::testing {

/// The test database with every table of the library and its demo rows,
/// made once for the program.
inline db::Connection demoDatabase() {
  static std::once_flag made;
  std::call_once(made, [] {
    db::Connection connection = db::TestDatabase::shared().connect();
    registerLibraryFiles();
    data::SchemaCreator::createAll(connection);
    loadLibraryDemoData(connection);
  });
  return db::TestDatabase::shared().connect();
}

}  // namespace kantova::testing
