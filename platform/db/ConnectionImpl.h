#pragma once

// Internal to platform/db: the SOCI-backed state behind Connection and
// Statement. Nothing outside this folder includes it, so SOCI and Firebird
// headers stay out of the public API.

#include <soci/soci.h>

#include <cstdint>
#include <ctime>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Statement.h"

namespace kantova::db {

/// How a result column is read back into text.
enum class ColumnRead { Text, Integer, Double, Date, Time, Timestamp, LongText, Generic };

/// A change stamp (Connection::changeStamp) no connection of the process had
/// before.
std::uint64_t newChangeStamp() noexcept;

struct Statement::Impl {
  /// A bound parameter's storage; SOCI keeps pointers into it.
  struct Slot {
    std::string text;
    long long integer = 0;
    double real = 0;
    std::tm tm{};
    soci::long_string longText;  // Text bound to a Firebird BLOB parameter.
    soci::indicator indicator = soci::i_ok;
  };
  /// A result column's storage for the current row.
  struct Cell {
    std::string text;
    long long integer = 0;
    double real = 0;
    std::tm tm{};
    soci::long_string longText;
    soci::indicator indicator = soci::i_ok;
  };

  Connection::Impl* connection = nullptr;
  std::string callerSql;
  std::string renderedSql;  // the engine's form before parameter adjustments
  std::string sentSql;
  /// The caller's and the sent text as the statement log keeps them, masked
  /// (see log()), with the texts and the secrets' generation they were
  /// masked from: a statement run again is not masked again.
  struct MaskedTexts {
    std::uint64_t generation = 0;
    std::string callerFrom;
    std::string sentFrom;
    std::string caller;
    std::string sent;
  };
  std::optional<MaskedTexts> masked;
  std::string signature;    // parameter kinds the preparation was made for
  std::string bindings;     // how each parameter is bound, one letter each
  std::unique_ptr<soci::statement> statement;
  std::vector<Slot> slots;
  std::vector<Cell> cells;
  std::vector<ColumnRead> reads;
  soci::row row;            // SQL Server reads through a dynamic row
  bool usesRow = false;
  std::vector<std::string> columns;
  bool isQuery = false;
  bool readOnly = false;    // a plain SELECT: its short transaction can be read-only
  bool onlyReads = false;   // StatementOptions::onlyReads: anything but a query is refused
  bool cursorOpen = false;
  bool ownsShortTransaction = false;
  long long rowsAffected = -1;
  SqlParams lastParams;
  /// The connection's flag for an attachment the server no longer has.
  std::shared_ptr<bool> lost;

  Impl() = default;
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;
  /// Frees the server's statement; one the server no longer has is let go
  /// without a throw from SOCI's destructor.
  ~Impl();

  /// Lets `prepared` go without SOCI's destructor ever throwing (which would
  /// end the process): the server's statement is freed first, and one the
  /// server can no longer free is given up on the client's side.
  void discard(std::unique_ptr<soci::statement>& prepared) noexcept;

  void prepareFor(const SqlParams& params);
  void bind(const SqlParams& params);
  void describeFirebird();
  /// Throws unless the engine calls the prepared statement a plain query.
  void refuseUnlessFirebirdQuery();
  SqlRow currentRow();
  void finishCursor(bool ok);
  void log(bool ok, const std::string& errorText, long long rows);
};

struct Connection::Impl {
  ConnectionSettings settings;
  Dialect dialect;
  std::unique_ptr<soci::session> session;
  StatementLog log;
  TransactionOptions options;
  bool explicitTransaction = false;
  bool shortTransaction = false;
  bool shortReadOnly = false;
  /// Open statement groups: while above 0, short transactions outlive their
  /// statements and end with the outermost group.
  int groupDepth = 0;
  /// Plain reads outside groups keep their read-only transaction for the
  /// next ones (Connection::setKeepReads).
  bool keepReads = false;
  std::vector<Statement::Impl*> openCursors;
  TransactionOptions appliedSqlServerOptions;  // what the SQL Server session was last told
  bool sqlServerOptionsSent = false;
  /// Set once the server no longer has this attachment (Connection::abandon).
  std::shared_ptr<bool> lost = std::make_shared<bool>(false);
  /// Lives exactly as long as the connection (Connection::lifetime).
  std::shared_ptr<const char> alive = std::make_shared<const char>('\0');

  /// Connection::changeStamp; a new one from newChangeStamp() at each change.
  std::uint64_t stamp = newChangeStamp();
  void noteChange() noexcept { stamp = newChangeStamp(); }

  /// A session setting the system cannot take back was sent (SQL Server):
  /// the connection is not handed to another user.
  bool sessionSettingSent = false;

  /// Room for every statement of the largest window's opening and save, so
  /// that a connection handed to the next window prepares none of them again.
  static constexpr std::size_t kCacheCapacity = 256;
  using CachedStatements = std::list<std::pair<std::string, std::shared_ptr<Statement::Impl>>>;
  /// Most recently used first.
  CachedStatements cache;
  /// The cache's entries by their text (a view of the entry's own key): a
  /// window's opening looks up each of its statements, and a full cache is
  /// too long to walk for each one.
  std::unordered_map<std::string_view, CachedStatements::iterator> cacheIndex;
  /// The process's count of schema changes when the cache was last good.
  std::uint64_t schemaSeen = 0;
  /// Tables found on this database (Connection::tableKnown), upper case;
  /// forgotten with the prepared statements when the schema changes, and
  /// after any statement fails.
  std::unordered_set<std::string> knownTables;
  std::uint64_t tablesSchemaSeen = 0;

  explicit Impl(const ConnectionSettings& s) : settings(s), dialect(s.engine) {}
  /// Rolls back what is still running (SOCI would commit it) and detaches.
  ~Impl();
  /// The end of a Firebird session, whatever the state of its connection.
  void closeFirebird() noexcept;

  /// Makes sure a transaction runs for the next statement: the explicit one,
  /// or a short one with the current options, read-only for plain reads (a
  /// read-only commit costs microseconds; a read-write one writes to disk).
  /// A write that meets a read-only short transaction kept by open cursors
  /// ends those cursors first.
  void ensureTransaction(bool readOnly);
  void startTransaction(bool readOnly = false);
  /// Ends every open cursor and the short transaction they run in.
  void endOpenCursors();
  void commitTransaction();
  void rollbackTransaction() noexcept;
  /// Ends the short transaction once no cursor needs it; inside a statement
  /// group it runs on unless `force` (the group's end, or a change that needs
  /// a transaction of its own), and so does a read-only one while reads are
  /// kept.
  void endShortTransaction(bool ok, bool force = false);
  /// Ends a short transaction that a statement group keeps with no cursor
  /// open, so that the next statement starts one with the current options.
  void endIdleShortTransaction();
  /// Ends what a change to `next` options needs ended before the next
  /// statement (the short transaction, unless only the lock timeout of a
  /// read-only read-committed one changes).
  void optionsChanging(const TransactionOptions& next);
  /// Whether a read-only short transaction that ended well stays for the
  /// next reads.
  bool keepsReadTransaction() const;
  void sendSqlServerOptions();

  /// Runs text the system wrote itself (transaction control), logged as given.
  void runControl(const std::string& sql);

  std::shared_ptr<Statement::Impl> statementFor(std::string_view sql, const StatementOptions& options);
  /// Removes secrets from an engine text.
  std::string clean(std::string text) const;
};

/// Counts one preparation by the engine (Connection::preparationsInProcess).
void notePreparation() noexcept;

/// The driver's own number for a failure SOCI reports (DbError::nativeCode).
long nativeErrorCode(const soci::soci_error& error);

}  // namespace kantova::db
