#pragma once

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::contracts {

/// "Contratos:Cli" (export CONTRATOS:CLI@Fl): the window "Contratos del
/// Cliente" over the contracts of one client, or of its whole family group.
/// The list is read whole in one statement, its client and holder bound, its
/// card, reason, type and price list joined outward, and with the control
/// of unbilled contracts on, each contract's voucher read in the same
/// statement. Below it the selected contract's items and totals; on a second
/// tab the priced summary of the charges. The contract form, billing, the
/// printout, the period change and the charges report are called by their
/// exported names, so one this library lacks opens nothing. Closing ("Salir"
/// or any other way) is refused while an active contract paid at the counter
/// has not been billed, when the site asks for that control.
void Contratos_Cli(runtime::Long client);

const runtime::WindowDescription& clientContractsWindow();

}  // namespace kantova::contracts
