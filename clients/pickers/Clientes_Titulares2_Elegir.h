#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::clients {

/// "Clientes_Titulares2:Elegir" (export CLIENTES_TITULARES2:ELEGIR@F):
/// chooses an active holder (an active client that refers to no other
/// client) over the second definition of CLIENTES: every tab, the
/// credential tab included before and after a reading, lists active holders
/// only. The choice is left in the CLI2 buffer. It reopens on the tab it was
/// closed on.
void Clientes_Titulares2_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kClientesTitulares2Elegir;

}  // namespace kantova::clients
