#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::clients {

/// "Clientes_Tipos2:Elegir" (export CLIENTES_TIPOS2:ELEGIR@F): chooses a
/// client type over the second definition of the table: the choice is left
/// in the CLIT2 buffer, and the CLIT and CLIT3 buffers keep their rows.
void Clientes_Tipos2_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kClientesTipos2Elegir;

}  // namespace kantova::clients
