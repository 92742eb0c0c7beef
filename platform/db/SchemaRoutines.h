#pragma once

#include <cstdint>
#include <optional>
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

  /// A number drawn from every routine's name and text: a database marked
  /// with it (the value of the sequence KANTOVA_RUTINAS) holds every routine
  /// as this build embeds it. Positive.
  static std::int64_t fingerprint();
  /// Reads the routines' mark; a reader of more of the schema may send it
  /// joined to its own. It fails on a database without the sequence.
  static constexpr const char* kMarkRead = "SELECT GEN_ID(KANTOVA_RUTINAS, 0) FROM RDB$DATABASE";
  /// The database's mark by itself; nullopt when it has none.
  static std::optional<std::int64_t> readMark(Connection& connection);

  /// What replaceChanged did.
  struct Replacing {
    bool checked = false;                ///< The stored texts were read: no mark matched.
    std::vector<std::string> replaced;   ///< The routines given their embedded text.
    /// The routines the engine refused to replace, each "NAME: engine's text"
    /// on a line of its own; they stay as they were, and the database is not
    /// marked, so the next opening tries again.
    std::string refused;
    /// Why the mark could not be written (the engine's text); empty when it
    /// was written or not due.
    std::string unmarked;
  };
  /// Gives every routine the database has with another text than the one
  /// embedded (a database made by an earlier build) its embedded text, by
  /// CREATE OR ALTER, which keeps what depends on it when its parameters are
  /// unchanged; each committed on its own. Unless the database is marked with
  /// fingerprint(): then nothing is read. The stored texts are read in one
  /// query; when every routine is as embedded the mark is set. A refusal never
  /// throws (see Replacing::refused). Run after createMissing. Only on Firebird.
  static Replacing replaceChanged(Connection& connection);
  /// The same with the database's mark as a reader of the schema just read it
  /// (nullopt: none).
  static Replacing replaceChanged(Connection& connection, std::optional<std::int64_t> mark);

  /// The routine's text with CREATE made CREATE OR ALTER.
  static std::string createOrAlterText(const SchemaRoutine& routine);
  /// Whether `storedSource` (RDB$PROCEDURE_SOURCE or RDB$FUNCTION_SOURCE: what
  /// follows AS) is the body of the routine's text.
  static bool sameBody(const SchemaRoutine& routine, std::string_view storedSource);

  /// Whether the database has the routine (a procedure or a function outside
  /// any package, as the routine's text declares it).
  static bool exists(Connection& connection, const SchemaRoutine& routine);

  /// Whether the routine's text declares a procedure (otherwise a function).
  static bool isProcedure(const SchemaRoutine& routine);
};

}  // namespace kantova::db
