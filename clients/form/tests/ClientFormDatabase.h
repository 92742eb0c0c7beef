#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/db/QueryResult.h"

namespace kantova::db {
class Connection;
}

namespace kantova::clients::testing {

/// Registers every file the client forms read and makes them in the test
/// database with their demo rows, and the credit card the tests debit
/// ("VISA", sixteen digits starting with 4).
void makeClientFormTables(db::Connection& connection);

/// Makes the test database once: the client, document-type, contract and
/// data-library tables with their demo rows, the passport marked
/// alphanumeric.
void prepareClientFormDatabase();

/// Keeps some rows of a table as they stand and, when it goes, writes back
/// every column a test changed in them, so that the next test finds the
/// demo rows it knows. A column it cannot write back fails the test.
class RowsKept {
 public:
  RowsKept(db::Connection& connection, std::string table, std::string key, std::vector<long long> ids);
  ~RowsKept();
  RowsKept(const RowsKept&) = delete;
  RowsKept& operator=(const RowsKept&) = delete;

 private:
  db::QueryResult read(long long id);

  db::Connection& connection_;
  std::string table_;
  std::string key_;
  std::map<long long, db::QueryResult> kept_;
};

}  // namespace kantova::clients::testing
