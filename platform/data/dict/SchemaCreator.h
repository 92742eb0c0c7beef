#pragma once

#include <cstdint>
#include <optional>
#include <set>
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
  /// The connection then knows every table of the database
  /// (db::Connection::tableKnown), so opening a file on it asks no more.
  static int createAll(db::Connection& connection);
  /// The same against `present`, the database's tables (upper case) as a
  /// look just read them.
  static int createAll(db::Connection& connection, std::set<std::string> present);

  /// What an opening checks the database's schema against: its own tables
  /// (upper case), its procedures and functions outside packages (as
  /// db::SchemaRoutines::createMissing takes them), the mark of the width
  /// check and that of the routines' texts (db::SchemaRoutines::replaceChanged;
  /// nullopt: none). Read in one statement on a Firebird database that has
  /// both marks; otherwise one read for each.
  struct Look {
    std::set<std::string> tables;
    std::set<std::string> routines;
    std::optional<std::int64_t> mark;
    std::optional<std::int64_t> routinesMark;
  };
  static Look look(db::Connection& connection);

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

  /// What the widths of the registered main definitions' text columns are
  /// known by without working them out: a number drawn from the identity of
  /// the build of the code that declares them and from their table names, so
  /// any rebuild gives another. Nullopt when a build carries no identity.
  static std::optional<std::int64_t> declarationFingerprint();

  /// What widenUnlessMarked did.
  struct Widening {
    bool checked = false;  ///< The columns were read: no mark matched.
    std::vector<NarrowColumn> widened;
    /// Why the mark could not be written after a check (the engine's text);
    /// empty when it was written or not due. The next opening checks again.
    std::string unmarked;
  };
  /// widenAll, unless the database is marked with `fingerprint`: a check
  /// under the same declarations found every column at its width. After a
  /// check that succeeds the mark is set to it, so an unchanged database
  /// costs one small read. A database made before a widening or marked by
  /// another build is checked. On SQL Server, or without a fingerprint, the
  /// check always runs and nothing is marked. Throws db::DbError as widenAll.
  static Widening widenUnlessMarked(db::Connection& connection, std::optional<std::int64_t> fingerprint);
  /// The same with the database's mark as a look just read it.
  static Widening widenUnlessMarked(db::Connection& connection, std::optional<std::int64_t> fingerprint,
                                    std::optional<std::int64_t> mark);

  /// Whether the database has a table of that name.
  static bool tableExists(db::Connection& connection, const std::string& table);
};

}  // namespace kantova::data
