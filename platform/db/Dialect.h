#pragma once

#include <string>
#include <string_view>

#include "platform/db/Engine.h"

namespace kantova::db {

/// How a statement is to be rendered and run.
struct StatementOptions {
  /// The text is already in the engine's own form: send it unchanged.
  bool native = false;
  /// An "EXEC p args" call names a procedure that returns rows; on Firebird it
  /// becomes "SELECT * FROM p(args)" instead of "EXECUTE PROCEDURE p args".
  /// A Firebird procedure whose values the caller reads must be called this
  /// way (and end with SUSPEND): EXECUTE PROCEDURE with outputs is refused.
  bool procedureReturnsRows = false;
  /// What the statement log shows as the caller's text, when not the text
  /// run: a statement the suite writes with a value spliced between
  /// apostrophes is run with that value bound, and logged as the suite
  /// writes it. Empty logs the text run.
  std::string_view loggedSql = {};
  /// The statement may only read (what a price formula runs): it must be one
  /// query, beginning with SELECT or WITH, and on Firebird the engine itself,
  /// once it has prepared the text, must call it a query. Anything else (a
  /// write, a procedure, a definition, transaction control) is refused with a
  /// DbError before it runs. On SQL Server, whose driver does not tell a
  /// statement's kind, the text must hold no second statement and none of the
  /// words that write or control a transaction (INSERT, EXEC, COMMIT, INTO...).
  /// On both no generator or sequence may move (GEN_ID, NEXT VALUE FOR).
  bool onlyReads = false;
};

/// Renders a statement written in SQL Server's form (as the business code
/// quotes it) into the form of the connection's engine. SQL Server text is
/// returned exactly as given. For Firebird the rewrites are:
///   ISNULL(a, b)          -> COALESCE(a, b)
///   SELECT TOP n ...      -> SELECT FIRST n ...
///   GETDATE()             -> CURRENT_TIMESTAMP
///   'a' + x, x + 'a'      -> 'a' || x, x || 'a'
///   EXEC [dbo].[p] args   -> EXECUTE PROCEDURE p args, or SELECT * FROM p(args)
///   SELECT dbo.F(x)       -> SELECT F(x) FROM RDB$DATABASE (only when the
///                            statement has no FROM of its own; otherwise the
///                            "dbo." qualifier is dropped)
///   DELETE T WHERE ...    -> DELETE FROM T WHERE ...
///   DELETE T FROM T A, U B WHERE c
///                         -> DELETE FROM T A WHERE EXISTS (SELECT 1 FROM U B WHERE c)
///   UPDATE T SET c = e FROM T A, U B WHERE w
///                         -> UPDATE T A SET c = (SELECT e FROM U B WHERE w)
///                            WHERE EXISTS (SELECT 1 FROM U B WHERE w)
///   Base.dbo.T, dbo.T     -> T
///   CONVERT(type, x)      -> CAST(x AS type), the type in Firebird's words
///                            (VARCHAR without a width is VARCHAR(30), DATETIME
///                            is TIMESTAMP, DECIMAL keeps at most 18 digits)
///   CONVERT(VARCHAR(n), x, style)
///                         -> LEFT(KANTOVA_FECHA_TEXTO(x, style), n)
///   CONVERT(DATE, x, style), CONVERT(DATETIME, x, style)
///                         -> CAST(KANTOVA_TEXTO_FECHA(x, style) AS DATE|TIMESTAMP)
///   YEAR(x), MONTH(x), DAY(x), DATEPART(mm, x)
///                         -> EXTRACT(YEAR|MONTH|DAY FROM x); DATEPART's dw and
///                            dy count from 1 as SQL Server does, qq is computed
///   DATEDIFF(mm, a, b), DATEADD(dd, n, x)
///                         -> DATEDIFF(MONTH, a, b), DATEADD(DAY, n, x) (both
///                            engines count crossed boundaries alike)
///   a > = b, a < = b      -> a >= b, a <= b
///   No (a column)         -> "NO": a column name SQL Server allows that is a
///                            reserved word of Firebird (see firebirdColumn)
///   'yyyymmdd', 'yyyymmdd hh:mm:ss' compared (=, <>, <, >, <=, >=, BETWEEN),
///   assigned in SET, or given to one of the date functions above
///                         -> DATE 'yyyy-mm-dd', TIMESTAMP 'yyyy-mm-dd hh:mm:ss'
/// KANTOVA_FECHA_TEXTO and KANTOVA_TEXTO_FECHA are functions of the schema
/// (platform/db/schema), created with every database.
/// Limits: "+" becomes "||" only when one of its operands is a string literal
/// or a CONVERT to a character type (the dialect does not know column types),
/// so "Col1 + Col2" on two text columns stays an addition. For the same reason
/// a 'yyyymmdd' text in an IN list or in INSERT values is left as text. The
/// tokenizer keeps quoted text untouched.
class Dialect {
public:
  explicit Dialect(Engine engine) : engine_(engine) {}

  Engine engine() const { return engine_; }

  /// The statement in this engine's form.
  std::string render(std::string_view sqlServerText, const StatementOptions& options = {}) const;

  /// The Firebird form of a SQL Server statement.
  static std::string toFirebird(std::string_view sqlServerText, const StatementOptions& options = {});

  /// Whether a text in this engine's form can be one query and nothing else:
  /// it begins with SELECT or WITH; on SQL Server, which runs a batch of
  /// statements with or without semicolons, nothing follows a semicolon and
  /// no word outside quotes begins a statement that writes, runs code,
  /// defines or controls a transaction (INSERT, EXEC, CREATE, COMMIT, SET...)
  /// or makes a query write (SELECT ... INTO). On both, no generator or
  /// sequence is moved (GEN_ID, NEXT VALUE FOR): that lasts whatever becomes
  /// of the transaction. On Firebird the engine tells the rest once it has
  /// prepared the text (StatementOptions::onlyReads).
  bool readsOnly(std::string_view text) const;

  /// A column name as Firebird must read it: a name that is one of Firebird's
  /// reserved words but a plain name on SQL Server (the security users'
  /// number "No") is quoted in upper case ("NO"), so that the tables keep the
  /// column names the suite's statements use; any other name is unchanged.
  static std::string firebirdColumn(std::string_view name);

private:
  Engine engine_;
};

}  // namespace kantova::db
