/*
 * Numbers and stores one issued form within a single transaction, taking the client from the CLI
 * buffer and the form type from FORT, which the caller must have loaded. It reads the highest
 * number, fills the CFOR buffer, inserts it and closes the transaction. A failed read, a number
 * too large or a failed insert rolls back before returning its message; an empty string means
 * success.
 */
#include "clients/variants/ClientFormIssue.h"

#include "dictionary/clients/ClientesFormRecord.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/company/TabFormulariosTiposRecord.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/files/XRespuestaRecord.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/Transactions.h"
#include "platform/data/lib/XResp.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"

namespace kantova::clients {

namespace {

constexpr long long kLargestOrden = 32767;

}  // namespace

std::string issueClientForm(const std::string& note) {
  if (data::TRANS_ABRIR() != 0)
    return data::traceEngineFailure("No se pudo registrar el formulario.", data::GLO.TRANSERROR.get());
  if (data::XRESP("SELECT MAX(Orden) FROM Clientes_Form WHERE Id_Cliente = ?", {CLI.Id_Cliente.get()}) != 0) {
    // The message is built before the rollback, so that the rollback cannot replace the error it
    // reports.
    const std::string told = data::traceEngineFailure("No se pudo numerar el formulario.", data::lastStatementError());
    data::rollbackThreadTransaction();
    return told;
  }
  // A highest number of 7 gives 8. With no forms yet, MAX yields NULL, which has to convert to 0
  // for the first form to get 1.
  const long long next = runtime::Value(std::string(runtime::trim(data::XR.COL1.get()))).toInt64() + 1;
  // A highest number of 32766 still gives 32767, which is accepted; 32767 gives 32768, which is
  // refused.
  if (next > kLargestOrden) {
    data::rollbackThreadTransaction();
    return "El cliente ya tiene el máximo de formularios emitidos que se pueden numerar.";
  }
  data::FileManager& issued = data::FileManager::of(CLIENTES_FORM);
  // Clearing first keeps values of an earlier row out of the fields not assigned below.
  issued.clearBuffer();
  CFOR.Id_Cliente = CLI.Id_Cliente.get();
  CFOR.Id_Form = company::FORT.ID_FORM.get();
  CFOR.Orden = next;
  CFOR.Fecha_D = runtime::today();
  CFOR.Fecha_H = runtime::clockNow();
  CFOR.Nota = note;
  if (const data::ErrorCode code = issued.tryInsert(); code != data::ErrorCode::NoError) {
    const std::string told = data::traceFileFailure("No se pudo registrar el formulario.", issued);
    data::rollbackThreadTransaction();
    return told;
  }
  if (data::TRANS_CERRAR() != 0)
    return data::traceEngineFailure("No se pudo registrar el formulario.", data::GLO.TRANSERROR.get());
  return {};
}

}  // namespace kantova::clients
