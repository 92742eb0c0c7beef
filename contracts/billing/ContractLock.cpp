/*
 * Reserves a contract's row, then reads the contract's client and reserves that row too, so the
 * client number belongs to a contract already held. The first failure ends the sequence and its
 * text is returned.
 */
#include "contracts/billing/ContractLock.h"

#include <charconv>
#include <exception>

#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/RowLock.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::contracts {

std::string ContractLock::take(runtime::Long contract) {
  const std::string what = "No se pudo reservar el contrato " + std::to_string(contract) + " para facturarlo.";
  if (std::string refused = data::RowLock::take("CONTRATOS", "Id_Contrato", contract, what); !refused.empty())
    return refused;
  // The contract is held: its client can no longer change under the run.
  runtime::Long client = 0;
  try {
    const db::SqlCell cell = db::ThreadConnection::get().queryValue(
        "SELECT Id_Cliente FROM CONTRATOS WHERE Id_Contrato = ?", {db::SqlValue::integer(contract)});
    // Without a value, or with text that does not start with a number, client keeps its 0.
    if (cell)
      std::from_chars(cell->data(), cell->data() + cell->size(), client);
  } catch (const std::exception& error) {
    return data::traceEngineFailure(what, data::engineTextOf(error));
  }
  // With no client there is no second row to hold, so the contract's lock alone counts as success.
  if (client == 0)
    return {};
  return data::RowLock::take("CLIENTES", "Id_Cliente", client,
                             "No se pudo reservar el cliente " + std::to_string(client) + " para facturarle el contrato " +
                                 std::to_string(contract) + ".");
}

}  // namespace kantova::contracts
