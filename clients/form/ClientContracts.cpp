/*
 * Opens a client's contracts window through a call by name and, for a client just created, asks
 * first whether the user wants it.
 */
#include "clients/form/ClientContracts.h"

#include <string>

#include "frame/services/DbgLog.h"
#include "frame/services/XParamClass.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/window/Services.h"

namespace kantova::clients {

bool openClientContracts(runtime::Long client) {
  const int called = runtime::DynamicCall::call("KANTOVA", "CONTRATOS:CLI@Fl", {std::to_string(client)});
  if (called == runtime::DynamicCall::kDone) return true;
  frame::Dbg_Log("No se pudo abrir Contratos:Cli del cliente " + std::to_string(client) +
                 ": código " + std::to_string(called));
  return false;
}

void offerContractToNewClient(runtime::Long client) {
  if (frame::XPARAM.Get("Cli_Pregunt_Cont").toLong() == 0) return;
  runtime::sound("question");
  // The answer is the number of the button pressed, so 1 is "&Si". A window that fails to open is
  // left to the trace, as the client is already saved.
  if (runtime::message("¿Desea cargar un contrato al cliente?", "Carga de contratos", runtime::MessageIcon::Question,
                       "&Si|&No", 1) == 1)
    openClientContracts(client);
}

}  // namespace kantova::clients
