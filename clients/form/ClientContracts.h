#pragma once

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::clients {

/// Opens the contracts window of `client` ("Contratos:Cli", reached by its
/// exported name, since the contracts stand on the clients) and waits for
/// it. False when no such window could be opened; the trace says why.
bool openClientContracts(runtime::Long client);

/// After a new client was saved, and when the parameter "Cli_Pregunt_Cont"
/// is set, asks whether to load a contract for it and, on "&Si", opens its
/// contracts window.
void offerContractToNewClient(runtime::Long client);

}  // namespace kantova::clients
