#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kantova::db {

class Connection;

/// One stand-in of the database server's own procedures and functions
/// (platform/db/schema/NAME.sql): a single CREATE PROCEDURE or CREATE FUNCTION
/// in Firebird PSQL.
struct SchemaRoutine {
  std::string_view name;
  std::string_view text;
};

/// The schema's routines, embedded in the build, and their creation. A
/// procedure whose answer the suite reads is selectable (it ends its rows with
/// SUSPEND), so "EXEC p" reaches it as "SELECT * FROM p(...)"; a function is
/// called as the suite writes it, "dbo." being dropped by the dialect.
class SchemaRoutines {
public:
  /// Every routine, in the order of creation (a routine after those it calls).
  static const std::vector<SchemaRoutine>& all();

  /// Creates each routine the database lacks, in order, each committed on its
  /// own; existing ones are left as they are. Returns how many were created.
  /// Only Firebird has the stand-ins: on SQL Server they are the server's own,
  /// and nothing is done. A routine the engine refuses throws DbError.
  static int createMissing(Connection& connection);
  /// The same against `present`, the routines the database has as the
  /// query kPresentRead gives them ("P" or "F" and the upper-case name).
  static int createMissing(Connection& connection, const std::set<std::string>& present);

  /// The procedures and functions outside packages a Firebird database has,
  /// one row each: "P" or "F" and the upper-case name. A reader of more of
  /// the schema may send it joined to its own (UNION ALL).
  static constexpr const char* kPresentRead =
      "SELECT 'P' || TRIM(RDB$PROCEDURE_NAME) FROM RDB$PROCEDURES WHERE RDB$PACKAGE_NAME IS NULL "
      "UNION ALL SELECT 'F' || TRIM(RDB$FUNCTION_NAME) FROM RDB$FUNCTIONS WHERE RDB$PACKAGE_NAME IS NULL";

  /// Whether the database has the routine (a procedure or a function outside
  /// any package, as the routine's text declares it).
  static bool exists(Connection& connection, const SchemaRoutine& routine);

  /// Whether the routine's text declares a procedure (otherwise a function).
  static bool isProcedure(const SchemaRoutine& routine);
};

}  // namespace kantova::db
