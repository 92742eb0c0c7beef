#include "platform/data/dict/RowHold.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/data/dict/EngineText.h"
#include "platform/data/dict/FieldCodec.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/TableLayout.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Dialect.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::data {

namespace {

using detail::engineTextHas;

// How many times a row is read again after other desks' commits ended the
// wait for it.
constexpr int kRowHoldReads = 3;

bool rowHoldWaitedOut(const std::string& text) {
  return engineTextHas(text, "lock time-out") || engineTextHas(text, "Lock request time out") ||
         engineTextHas(text, "read conflicts with concurrent update") || engineTextHas(text, "lock conflict");
}

// The other desk's transaction ended while this one waited (it committed:
// Firebird then refuses the wait with an update conflict), or the engine
// broke a deadlock by failing this one: the row is worth reading again.
bool rowHoldTookTurn(const std::string& text) {
  if (rowHoldWaitedOut(text))
    return false;
  return engineTextHas(text, "update conflicts with concurrent update") || engineTextHas(text, "deadlock") ||
         engineTextHas(text, "was deadlocked");
}

std::string rowHoldWhere(const TableLayout& layout) {
  std::string where;
  for (int column : layout.keys()[static_cast<std::size_t>(layout.primaryKey())].columns)
    where += (where.empty() ? "" : " AND ") +
             db::Dialect::firebirdColumn(layout.columns()[static_cast<std::size_t>(column)].name) + " = ?";
  return where;
}

std::string rowHoldSelect(const db::Connection& connection, const std::string& list, const std::string& table,
                          const std::string& condition) {
  if (connection.engine() == db::Engine::SqlServer)
    return "SELECT " + list + " FROM " + table + " WITH (UPDLOCK, ROWLOCK) WHERE " + condition;
  return "SELECT " + list + " FROM " + table + " WHERE " + condition + " WITH LOCK";
}

// Runs `read` (a locking read) in the thread's running transaction until it
// is not met by another desk's commit, at most kRowHoldReads times, and
// tells the outcome in the file manager's codes. `read` answers whether the
// rows are as the caller expects them (RecordChanged otherwise).
ErrorCode rowHoldRead(const std::function<bool(db::Connection&)>& read, std::string* engineText) {
  auto failed = [&](ErrorCode code, const std::string& text) {
    if (engineText)
      *engineText = text;
    return code;
  };
  try {
    db::Connection& connection = db::ThreadConnection::get();
    if (!connection.inTransaction())
      return failed(ErrorCode::FileSystemError, "los registros se reservan dentro de la transacción que los escribe");
    for (int attempt = 1;; ++attempt) {
      const auto start = std::chrono::steady_clock::now();
      try {
        return read(connection) ? ErrorCode::NoError : ErrorCode::RecordChanged;
      } catch (const db::DbError& error) {
        const std::optional<int> timeout = connection.transactionOptions().lockTimeoutSeconds;
        const bool waitedOut = timeout && std::chrono::steady_clock::now() - start >= std::chrono::seconds(*timeout);
        if (waitedOut || rowHoldWaitedOut(error.engineText()))
          return failed(ErrorCode::RecordNotAvailable, error.engineText());
        if (!rowHoldTookTurn(error.engineText()))
          return failed(ErrorCode::FileSystemError, error.engineText());
        // Other desks kept going first: the rows are theirs to change.
        if (attempt == kRowHoldReads)
          return failed(ErrorCode::RecordChanged, error.engineText());
      }
    }
  } catch (const std::exception& error) {
    return failed(ErrorCode::FileSystemError, error.what());
  }
}

}  // namespace

bool RowHold::storedAsRead(db::Connection& connection, const TableLayout& layout, const db::SqlParams& key,
                           const db::SqlParams& asRead) {
  const std::string sql = rowHoldSelect(connection, layout.selectList(), layout.table(), rowHoldWhere(layout));
  db::Statement statement = connection.prepare(sql, {.native = true});
  statement.execute(key);
  std::vector<db::SqlRow> rows = statement.fetch(1);
  statement.close();
  if (rows.empty())
    return false;
  // Compared in the fields' own kinds, as a read would put the row in a
  // buffer: a value the engine stores more finely than the field holds
  // cannot refuse a write.
  std::unique_ptr<Record> stored = layout.file().create(layout.file());
  for (std::size_t i = 0; i < layout.columns().size(); ++i) {
    FieldCodec::fromSql(*stored, layout.columns()[i], rows[0][i]);
    if (i >= asRead.size() || FieldCodec::toSql(*stored, layout.columns()[i]) != asRead[i])
      return false;
  }
  return true;
}

ErrorCode RowHold::take(const Record& asRead, std::string* engineText) {
  const TableLayout& layout = TableLayout::of(asRead.file().mainDefinition());
  if (layout.primaryKey() < 0)
    return ErrorCode::InvalidKey;
  db::SqlParams key;
  for (int column : layout.keys()[static_cast<std::size_t>(layout.primaryKey())].columns)
    key.push_back(FieldCodec::toSql(asRead, layout.columns()[static_cast<std::size_t>(column)]));
  db::SqlParams values;
  values.reserve(layout.columns().size());
  for (const ColumnLayout& column : layout.columns())
    values.push_back(FieldCodec::toSql(asRead, column));
  return rowHoldRead(
      [&](db::Connection& connection) { return storedAsRead(connection, layout, key, values); }, engineText);
}

ErrorCode RowHold::takeRows(const std::string& list, const std::string& table, const std::string& condition,
                            const db::SqlParams& params, db::QueryResult& rows, std::string* engineText) {
  return rowHoldRead(
      [&](db::Connection& connection) {
        rows = connection.query(rowHoldSelect(connection, list, table, condition), params, {.native = true});
        return true;
      },
      engineText);
}

}  // namespace kantova::data
