#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::data {

/// The database of a test program that uses the data-library files: a fresh
/// embedded database (db::TestDatabase, removed when the program ends) with
/// the tables of every file registered before the first call, the data
/// library's own and the platform tests' example tables
/// (testing/TestTables.h) with their rows, prepared on the first call. A
/// program that reads the dictionary's tables registers their domains before
/// and loads their demo rows itself. Every thread's connection
/// (db::ThreadConnection) goes to it.
class DataTestDatabase {
public:
  /// Prepares the database once; later calls only return it.
  static DataTestDatabase& shared();

  /// A connection of its own, for tests that play another station.
  db::Connection connect() const;

private:
  DataTestDatabase();
};

}  // namespace kantova::data
