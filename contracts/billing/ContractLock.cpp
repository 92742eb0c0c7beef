#include "contracts/billing/ContractLock.h"

#include <chrono>

#include "platform/data/dict/EngineText.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::contracts {

namespace {

using data::detail::engineTextHas;

std::string lockSql(db::Engine engine) {
  if (engine == db::Engine::SqlServer)
    return "SELECT Id_Contrato FROM CONTRATOS WITH (UPDLOCK, ROWLOCK) WHERE Id_Contrato = ?";
  return "SELECT Id_Contrato FROM CONTRATOS WHERE Id_Contrato = ? WITH LOCK";
}

// The other desk's transaction ended while this one waited for the row (it
// committed: Firebird then refuses the wait with an update conflict), or the
// engine broke a deadlock by failing this one: worth taking the row again.
// A wait that ran out its lock timeout is not: the other desk still holds it.
bool tookTurn(const std::string& text) {
  if (engineTextHas(text, "lock time-out") || engineTextHas(text, "Lock request time out") ||
      engineTextHas(text, "read conflicts with concurrent update"))
    return false;
  return engineTextHas(text, "update conflicts with concurrent update") || engineTextHas(text, "deadlock") ||
         engineTextHas(text, "was deadlocked");
}

}  // namespace

std::string ContractLock::take(runtime::Long contract) {
  const std::string what = "No se pudo reservar el contrato " + std::to_string(contract) + " para facturarlo.";
  try {
    db::Connection& connection = db::ThreadConnection::get();
    if (!connection.inTransaction())
      return data::traceEngineFailure(what, "la reserva del contrato se toma dentro de la transacción que factura");
    const std::string sql = lockSql(connection.engine());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kRetrySeconds);
    for (;;) {
      const auto start = std::chrono::steady_clock::now();
      try {
        connection.query(sql, {db::SqlValue::integer(contract)}, {.native = true});
        return {};
      } catch (const db::DbError& error) {
        const std::optional<int> timeout = connection.transactionOptions().lockTimeoutSeconds;
        const bool waitedOut =
            timeout && std::chrono::steady_clock::now() - start >= std::chrono::seconds(*timeout);
        if (waitedOut || !tookTurn(error.engineText()) || std::chrono::steady_clock::now() >= deadline)
          return data::traceEngineFailure(what, error.engineText(), error.nativeCode());
      }
    }
  } catch (const std::exception& error) {
    return data::traceEngineFailure(what, data::engineTextOf(error));
  }
}

}  // namespace kantova::contracts
