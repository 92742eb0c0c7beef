#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/Engine.h"

namespace kantova::db {

/// One statement as the connection ran it.
struct StatementLogEntry {
  Engine engine = Engine::Firebird;
  std::string callerSql;            ///< The text the caller gave (SQL Server form).
  std::string sentSql;              ///< The text sent to the engine.
  std::vector<std::string> params;  ///< Bound values, as SqlValue::toLogText shows them.
  bool ok = true;
  std::string errorText;            ///< The engine's text when the statement failed.
  long long rowsAffected = -1;      ///< -1 when the engine did not say (queries).
};

/// A bounded record of the statements a connection ran, oldest first, for
/// tests and the debug trace. When full, the oldest entries are dropped.
/// Secrets are never recorded: every text passes through SecretMask.
/// Safe to read from another thread.
class StatementLog {
public:
  explicit StatementLog(std::size_t capacity = 1000) : capacity_(capacity) {}

  void add(StatementLogEntry entry);
  /// As add(), for an entry whose caller and sent texts were masked already
  /// (a statement run again masks its texts once); its values and its error
  /// text are masked here.
  void addWithMaskedTexts(StatementLogEntry entry);
  void clear();
  std::vector<StatementLogEntry> entries() const;
  std::size_t size() const;
  /// Whether any entry's caller text equals `sql` exactly.
  bool containsCallerSql(const std::string& sql) const;
  /// Whether the newest entry's caller text equals `sql` exactly; false when
  /// the log is empty. Reads that one entry only, without copying the log.
  bool lastCallerSqlIs(std::string_view sql) const;

private:
  mutable std::mutex mutex_;
  std::size_t capacity_;
  std::deque<StatementLogEntry> entries_;
};

}  // namespace kantova::db
