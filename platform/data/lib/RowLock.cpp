#include "platform/data/lib/RowLock.h"

#include <chrono>
#include <optional>

#include "platform/data/dict/EngineText.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::data {

namespace {

using detail::engineTextHas;

std::string rowLockSql(db::Engine engine, std::string_view table, std::string_view column) {
  const std::string name(column);
  if (engine == db::Engine::SqlServer)
    return "SELECT " + name + " FROM " + std::string(table) + " WITH (UPDLOCK, ROWLOCK) WHERE " + name + " = ?";
  return "SELECT " + name + " FROM " + std::string(table) + " WHERE " + name + " = ? WITH LOCK";
}

// The other desk's transaction ended while this one waited for the row (it
// committed: Firebird then refuses the wait with an update conflict), or the
// engine broke a deadlock by failing this one: worth taking the row again.
// A wait that ran out its lock timeout is not: the other desk still holds it.
bool rowLockTookTurn(const std::string& text) {
  if (engineTextHas(text, "lock time-out") || engineTextHas(text, "Lock request time out") ||
      engineTextHas(text, "read conflicts with concurrent update"))
    return false;
  return engineTextHas(text, "update conflicts with concurrent update") || engineTextHas(text, "deadlock") ||
         engineTextHas(text, "was deadlocked");
}

}  // namespace

std::string RowLock::take(std::string_view table, std::string_view column, runtime::Long key,
                          const std::string& refusal) {
  try {
    db::Connection& connection = db::ThreadConnection::get();
    if (!connection.inTransaction())
      return traceEngineFailure(refusal, "la reserva se toma dentro de la transacción que escribe");
    const std::string sql = rowLockSql(connection.engine(), table, column);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kRetrySeconds);
    for (;;) {
      const auto start = std::chrono::steady_clock::now();
      try {
        connection.query(sql, {db::SqlValue::integer(key)}, {.native = true});
        return {};
      } catch (const db::DbError& error) {
        const std::optional<int> timeout = connection.transactionOptions().lockTimeoutSeconds;
        const bool waitedOut =
            timeout && std::chrono::steady_clock::now() - start >= std::chrono::seconds(*timeout);
        if (waitedOut || !rowLockTookTurn(error.engineText()) || std::chrono::steady_clock::now() >= deadline)
          return traceEngineFailure(refusal, error.engineText(), error.nativeCode());
      }
    }
  } catch (const std::exception& error) {
    return traceEngineFailure(refusal, engineTextOf(error));
  }
}

}  // namespace kantova::data
