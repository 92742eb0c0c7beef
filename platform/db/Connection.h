#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/Dialect.h"
#include "platform/db/Engine.h"
#include "platform/db/QueryResult.h"
#include "platform/db/SqlValue.h"
#include "platform/db/Statement.h"
#include "platform/db/StatementLog.h"

namespace kantova::db {

/// Where and how to connect.
struct ConnectionSettings {
  Engine engine = Engine::Firebird;
  /// Firebird: a file path (embedded, no server) or "host:path" (server).
  /// SQL Server: an ODBC connection string ("DRIVER=FreeTDS;SERVER=...;...").
  std::string database;
  /// Firebird user and role; the password comes from the site's settings and
  /// is never logged. Embedded Firebird needs a user name but no password.
  std::string user = "SYSDBA";
  std::string password;
  std::string role;
  /// Whether a database created with these settings waits for every write to
  /// reach the disk. Throw-away test databases turn it off; a site's never.
  bool forcedWrites = true;

  /// The target as messages show it, without any password.
  std::string describe() const;
};

/// The isolation of a transaction.
enum class Isolation { ReadCommitted, Snapshot };

/// Options a transaction starts with.
struct TransactionOptions {
  Isolation isolation = Isolation::ReadCommitted;
  /// Seconds to wait for a lock before failing; nullopt waits without limit.
  std::optional<int> lockTimeoutSeconds;

  friend bool operator==(const TransactionOptions&, const TransactionOptions&) = default;
};

/// One attachment to a database, used by one thread at a time. Statements are
/// written in SQL Server's form and rendered for the engine by the Dialect;
/// values are bound by position ("?"). Every statement is recorded in the
/// connection's StatementLog. Text is UTF-8; decimals are read as text.
///
/// Transactions: outside begin()/commit() each statement runs in its own short
/// read-committed transaction committed as soon as it completes (a query: when
/// its rows are read or its Statement closed), so a window that only reads
/// never holds a snapshot. Plain SELECTs run read-only (cheap to end); a write
/// or begin() while such a read cursor is open ends that cursor first. With
/// kept reads on (setKeepReads) the plain reads of a burst share one
/// read-only transaction instead (see there).
/// Failures throw DbError naming what failed and carrying the engine's text.
class Connection {
public:
  /// Opens a connection. A missing file, a bad path, a missing engine or
  /// refused credentials throw DbError with the engine's text.
  static Connection open(const ConnectionSettings& settings);

  /// Creates a new Firebird database file with the UTF8 charset and the
  /// case-insensitive UNICODE_CI default collation, in pages of 16 KB. An existing file or an
  /// unwritable folder throws DbError.
  static void createFirebirdDatabase(const ConnectionSettings& settings);

  /// Turns a Firebird database's forced writes on or off: with them on, every
  /// page reaches the disk before a commit returns. Throws DbError with the
  /// engine's text when the file cannot be attached.
  static void setFirebirdForcedWrites(const ConnectionSettings& settings, bool on);

  Connection(Connection&&) noexcept;
  Connection& operator=(Connection&&) noexcept;
  /// Rolls back a transaction still running and detaches.
  ~Connection();

  Engine engine() const;
  const Dialect& dialect() const;
  const ConnectionSettings& settings() const;

  /// Runs a statement that returns no rows; returns the rows affected (-1 when
  /// the engine does not say).
  long long execute(std::string_view sql, const SqlParams& params = {}, const StatementOptions& options = {});

  /// Runs one definition (CREATE PROCEDURE, CREATE FUNCTION, ...) exactly as
  /// given, in a transaction of its own that commits at once. PSQL bodies name
  /// their variables ":name", which the statement path would take for
  /// parameters, so the text bypasses it. Refused inside an explicit
  /// transaction; failures throw DbError with the engine's text. Logged.
  void executeDefinition(std::string_view ddl);

  /// Runs a query and reads all its rows.
  QueryResult query(std::string_view sql, const SqlParams& params = {}, const StatementOptions& options = {});

  /// First column of the first row, or nullopt when there is no row or it is null.
  SqlCell queryValue(std::string_view sql, const SqlParams& params = {}, const StatementOptions& options = {});

  /// A prepared statement for repeated runs and paged reading, taken from the
  /// per-connection cache when the same text was prepared before.
  Statement prepare(std::string_view sql, const StatementOptions& options = {});

  /// Starts an explicit transaction with the current transaction options.
  /// Throws DbError when one is already running.
  void begin();
  /// Commits. A failed commit rolls the transaction back and throws DbError
  /// with the engine's text.
  void commit();
  /// Rolls back; does nothing when no transaction runs.
  void rollback();
  bool inTransaction() const;

  /// SAVEPOINT / RELEASE SAVEPOINT / ROLLBACK TO SAVEPOINT inside the running
  /// transaction. `name` must be an identifier (letters, digits, "_").
  void savepoint(std::string_view name);
  void releaseSavepoint(std::string_view name);
  void rollbackToSavepoint(std::string_view name);

  /// Statement groups: from beginStatementGroup() to the matching
  /// endStatementGroup() the statements run outside begin()/commit() share
  /// one short read-committed transaction instead of one each (read-only
  /// until the first write), committed when the outermost group ends; a
  /// window's opening reads its settings, formats and first page this way.
  /// Groups nest. A failed statement inside a group is undone alone. A
  /// change of the transaction options, or begin(), commits what the group
  /// did so far, so that each statement still runs with the options given
  /// before it. A commit failure at the group's end throws DbError.
  void beginStatementGroup();
  void endStatementGroup();

  /// Kept reads: on Firebird, starting a transaction writes the database's
  /// header page, which on a database with forced writes waits for the disk;
  /// a window's burst of one-row lookups would pay that once per statement.
  /// With kept reads on, the read-only read-committed transaction of a plain
  /// read outside begin()/commit() and statement groups stays after the read
  /// for the next ones, until endKeptReads(), a write (which then runs in
  /// its own short transaction, as before), begin(), a change of the
  /// transaction options, a definition, or kept reads turned off. Read
  /// committed sees what others committed at each read, so the reads see
  /// what they would have seen one transaction each; such a transaction
  /// blocks no writer and keeps no old versions. Off by default; snapshot
  /// options and SQL Server keep one transaction per statement. The thread
  /// that owns the connection ends them before it waits for a person
  /// (ThreadConnection does for its connections).
  void setKeepReads(bool on);
  /// Commits a kept read-only transaction that no cursor and no statement
  /// group needs any more; does nothing otherwise. Throws DbError when the
  /// commit fails (the transaction is then rolled back).
  void endKeptReads();

  /// Options for transactions started from now on (explicit ones and the short
  /// ones of single statements); they apply together when the next transaction
  /// starts and stay until changed. A running transaction is not affected.
  void setTransactionOptions(const TransactionOptions& options);
  const TransactionOptions& transactionOptions() const;

  /// Takes a connection-setting statement as the frame issues it. On Firebird,
  /// "SET TRANSACTION ISOLATION LEVEL READ COMMITTED" and
  /// "SET TRANSACTION LOCK TIMEOUT n" become transaction options (never run as
  /// text mid-transaction) and true is returned; SQL Server's "SET LOCK_TIMEOUT
  /// ms" is understood too. On SQL Server the statement is sent as given.
  /// Returns false, doing nothing, for any other text on Firebird. A lock
  /// timeout Firebird cannot hold (beyond kFirebirdMaxLockTimeoutSeconds) is
  /// refused there with a DbError, the options left as they were.
  bool applyConnectionSetting(std::string_view sql);
  /// The longest lock timeout a Firebird transaction takes, in seconds.
  static constexpr int kFirebirdMaxLockTimeoutSeconds = 32767;

  /// A stop for the statement this connection runs, callable from any other
  /// thread while the owning thread waits in the engine: the engine gives up
  /// at its next opportunity and the statement throws a DbError whose
  /// interrupted() holds. The callable holds the attachment's handle, so it
  /// must not outlive the connection. On SQL Server it does nothing.
  std::function<void()> interrupter();
  /// Forgets a stop that arrived after the statement it was meant for had
  /// ended: the engine would otherwise hold it for the next statement. Called
  /// by the owning thread once the stopped work is over.
  void clearInterrupt();

  /// Gives the attachment up after the server lost it: its transaction and
  /// statements are let go without asking the server, which no longer has
  /// them; the connection must then only be destroyed.
  void abandon();

  /// Expires when this connection ends (the thread's connection is replaced
  /// after its server went away): what holds the connection for a while, a
  /// statement group, asks it before using it again.
  std::weak_ptr<const void> lifetime() const;

  /// Tables found on this connection's database: a file's table is looked
  /// for once per connection, not once per window, as the connection passes
  /// from window to window. A name is remembered (upper case, as the engine
  /// keeps it) after it was found, and forgotten, all at once, when this
  /// process changes the schema (CREATE, ALTER, DROP on any connection) or
  /// a statement fails on this connection: a table dropped by another
  /// program fails the first statement that meets it, and the next look
  /// asks the engine again.
  bool tableKnown(std::string_view upperName);
  void rememberTable(std::string_view upperName);

  /// A number that changes whenever this connection may have changed what
  /// its reads would find, or ended what they saw: before every statement
  /// that is not a plain read (a write, a procedure that returns rows, a
  /// definition), at begin(), commit(), every rollback (one the connection
  /// makes itself after a failure too) and every savepoint step, when kept
  /// reads end (the thread is about to wait for a person) and when the
  /// connection is handed to another user. Numbers are never
  /// reused, by this connection or any other of the process: two reads made
  /// under the same number were made on the same connection with nothing of
  /// the kind in between.
  std::uint64_t changeStamp() const;

  /// The statements this connection ran.
  StatementLog& statementLog();

  /// Number of statements kept prepared (for tests).
  std::size_t cachedStatementCount() const;

  /// Statements prepared by the engine on any connection of this process
  /// since it started (a text taken from a connection's cache is not
  /// counted): what an opening costs in preparations.
  static std::size_t preparationsInProcess();

  /// Transactions started on Firebird by the statements, groups and
  /// begin() of any connection of this process since it started (each
  /// writes the database's header page): what an action costs in them.
  static std::size_t transactionsInProcess();

  /// Makes the connection fit for another user, as a new one would be: a
  /// transaction still running is rolled back, open cursors and statement
  /// groups end, the transaction options go back to their defaults, a stop
  /// not delivered is dropped and the statement log is emptied; the
  /// prepared statements stay. False when the connection cannot be handed
  /// on (its server went away, a session setting was sent that cannot be
  /// undone, or ending its work failed): it must then be closed.
  bool resetForNextUser();

  /// Whether the server still has this attachment (asked with one round
  /// trip on Firebird; SQL Server is not asked).
  bool answers();

  struct Impl;

private:
  explicit Connection(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace kantova::db
