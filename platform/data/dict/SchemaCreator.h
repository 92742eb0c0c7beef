#pragma once

#include <string>
#include <vector>

#include "platform/db/Engine.h"

namespace kantova::db {
class Connection;
}

namespace kantova::data {

struct FileDecl;

/// Creates the tables and indexes of the declared files on a database.
class SchemaCreator {
public:
  /// The CREATE TABLE and CREATE INDEX statements of a file's table, for an
  /// engine; a second definition gives those of its main definition.
  static std::vector<std::string> statements(const FileDecl& file, db::Engine engine);

  /// Creates the table of one file with its indexes, each statement
  /// committed on its own. Throws db::DbError when the engine refuses (for
  /// example a table that already exists).
  static void create(db::Connection& connection, const FileDecl& file);

  /// Creates the table of every registered main definition that the database
  /// lacks; existing tables are left as they are. Returns the tables created.
  static int createAll(db::Connection& connection);

  /// A text column the database keeps narrower than its declaration.
  struct NarrowColumn {
    const FileDecl* file = nullptr;  ///< The main definition declaring it.
    std::string table;
    std::string column;
    int stored = 0;    ///< Characters the database holds.
    int declared = 0;  ///< Characters the declaration gives.
  };
  /// The text columns of the registered main definitions' tables that the
  /// database holds narrower than declared (a database made before a column
  /// was widened), read in one query.
  static std::vector<NarrowColumn> narrowColumns(db::Connection& connection);
  /// Widens each of them to its declared width, each statement committed on
  /// its own; what the rows hold is kept. Returns the columns widened; throws
  /// db::DbError when the engine refuses one. Columns wider than declared,
  /// and columns whose type differs, are left as they are.
  static std::vector<NarrowColumn> widenAll(db::Connection& connection);

  /// Whether the database has a table of that name.
  static bool tableExists(db::Connection& connection, const std::string& table);
};

}  // namespace kantova::data
