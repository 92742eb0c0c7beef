/*
 * Runs a built selection condition as a query and tags or untags the identifiers it answers, then
 * tells how many are tagged. The answer is read before the first tag changes. Clients of the
 * tag-file selector go through one transaction, while contracts and the other selector's clients
 * go to the tags in memory. run and count choose the store by the same two flags, so a caller must
 * pass both the same values.
 */
#include "clients/selection/SelectorMarking.h"

#include "clients/selection/SelectionCriteria.h"
#include "frame/services/DbgLog.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/data/lib/StatementRunner.h"
#include "platform/data/lib/TagFiles.h"
#include "platform/data/lib/Transactions.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"

namespace kantova::clients {

namespace {

runtime::Long identifier(const std::string& cell) {
  const runtime::Value value{cell};
  return value.isNumeric() ? value.toLong() : 0;
}

// Tags the clients of the tag file; the first refusal stops the walk.
std::string tagFileRun(bool marking, const data::StatementAnswer& answer) {
  if (data::TRANS_ABRIR() != 0)
    return data::traceEngineFailure("No se pudo iniciar la transacción.", data::GLO.TRANSERROR.get());
  // With identifiers 5, 8 and 12, a refusal at 8 also undoes the tag of 5, and 12 is not tried.
  for (const std::vector<std::string>& row : answer.rows) {
    const runtime::Long id = identifier(row.empty() ? std::string() : row[0]);
    const runtime::Byte refused = marking ? data::SETTAG_(SelectorMarking::kClients, id, std::to_string(id))
                                          : data::CLRTAG_(SelectorMarking::kClients, id);
    if (refused != 0) {
      // The refusal's text is read before the roll-back clears it.
      const std::string told = data::traceEngineFailure(
          "No se pudo grabar la marca del cliente " + std::to_string(id) + ".", data::lastTagFileError());
      data::TRANS_CERRAR(1);
      return told;
    }
  }
  if (data::TRANS_CERRAR(0) != 0)
    return data::traceEngineFailure("No se pudieron grabar las marcas.", data::GLO.TRANSERROR.get());
  return {};
}

}  // namespace

std::string SelectorMarking::run(bool marking, bool contracts, bool tagFile, const SelectionCondition& condition) {
  frame::Dbg_Log(condition.text);
  // Both heads end in "where " and hold no "?", so the condition's text must not be empty and its
  // parameters already line up. A condition on "o" needs the contract head.
  const std::string statement = std::string(contracts ? kContractHead : kClientHead) + condition.text;
  const data::StatementAnswer answer = data::StatementRunner::run(statement, true, condition.params);
  if (!answer.ok)
    return data::traceEngineFailure("La consulta fue rechazada.", answer.errorText);
  // With both flags set contracts win, and their tags still go to memory.
  if (!contracts && tagFile)
    return tagFileRun(marking, answer);
  const runtime::Long kind = contracts ? kContracts : kClients;
  for (const std::vector<std::string>& row : answer.rows) {
    const runtime::Long id = identifier(row.empty() ? std::string() : row[0]);
    if (marking)
      data::SETTAG_PTRM(kind, id);
    else
      data::CLRTAG_PTRM(kind, id);
  }
  return {};
}

runtime::Long SelectorMarking::count(bool contracts, bool tagFile) {
  if (contracts)
    return data::CNTTAG_PTRM(kContracts);
  return tagFile ? data::CNTTAG_(kClients) : data::CNTTAG_PTRM(kClients);
}

}  // namespace kantova::clients
