#include "platform/data/dict/NumberDraw.h"

#include <charconv>

#include "platform/data/dict/EngineText.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::data {

namespace {

using detail::engineTextHas;

// A failure that only says another transaction holds or changed the row:
// worth drawing again.
bool isDrawConflict(const std::string& text) {
  return engineTextHas(text, "update conflicts with concurrent update") || engineTextHas(text, "deadlock") ||
         engineTextHas(text, "lock conflict") || engineTextHas(text, "lock time-out") ||
         engineTextHas(text, "concurrent transaction") || engineTextHas(text, "was deadlocked") ||
         engineTextHas(text, "Lock request time out");
}

long long highest(db::Connection& connection, std::string_view sql) {
  db::SqlCell cell = connection.queryValue(sql);
  long long number = 0;
  if (cell)
    std::from_chars(cell->data(), cell->data() + cell->size(), number);
  return number;
}

std::string lockSql(db::Engine engine, std::string_view table, std::string_view column) {
  std::string name(column);
  if (engine == db::Engine::SqlServer)
    return "SELECT " + name + " FROM " + std::string(table) + " WITH (UPDLOCK, ROWLOCK) WHERE " + name + " = ?";
  return "SELECT " + name + " FROM " + std::string(table) + " WHERE " + name + " = ? WITH LOCK";
}

}  // namespace

NumberDraw::Result NumberDraw::next(std::string_view highestSql, std::string_view table, std::string_view column) {
  try {
    return next(db::ThreadConnection::get(), highestSql, table, column);
  } catch (const db::DbError& error) {
    return {std::nullopt, error.engineText().empty() ? error.what() : error.engineText()};
  }
}

NumberDraw::Result NumberDraw::next(db::Connection& connection, std::string_view highestSql, std::string_view table,
                                    std::string_view column) {
  Result result;
  try {
    if (!connection.inTransaction()) {
      result.error = "el número se obtiene dentro de la transacción que guarda";
      return result;
    }
    const std::string lock = lockSql(connection.engine(), table, column);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      try {
        const long long top = highest(connection, highestSql);
        // An empty table has no row to lock; the key itself then refuses a
        // second first row.
        if (top == 0) {
          result.number = 1;
          return result;
        }
        connection.query(lock, {db::SqlValue::integer(top)}, {.native = true});
        // A save that committed between the read and the lock went past the
        // number just read: read again under the lock.
        if (highest(connection, highestSql) == top) {
          result.number = top + 1;
          return result;
        }
      } catch (const db::DbError& error) {
        if (!isDrawConflict(error.engineText()))
          throw;
        result.error = error.engineText();
      }
    }
    result.error = "demasiados usuarios guardando a la vez|" + result.error;
  } catch (const db::DbError& error) {
    result.error = error.engineText().empty() ? error.what() : error.engineText();
  }
  return result;
}

}  // namespace kantova::data
