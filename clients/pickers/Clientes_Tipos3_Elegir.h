#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::clients {

/// "Clientes_Tipos3:Elegir" (export CLIENTES_TIPOS3:ELEGIR@F): chooses a
/// client type over the third definition of the table: the choice is left
/// in the CLIT3 buffer, and the CLIT and CLIT2 buffers keep their rows.
void Clientes_Tipos3_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kClientesTipos3Elegir;

}  // namespace kantova::clients
