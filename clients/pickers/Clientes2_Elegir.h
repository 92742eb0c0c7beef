#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::clients {

/// "Clientes2:Elegir" (export CLIENTES2:ELEGIR@F):
/// chooses any client over the second definition of CLIENTES: the choice
/// is left in the CLI2 buffer and the CLI buffer keeps its client. Only the
/// clients of the working business unit (and the units it includes) are
/// listed. It reopens on the tab it was closed on.
void Clientes2_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kClientes2Elegir;

}  // namespace kantova::clients
