#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::clients {

/// "Clientes_Tipos:Elegir" (export CLIENTES_TIPOS:ELEGIR@F): chooses a client
/// type; the choice is left in the CLIT buffer. The table opens with its
/// related files.
void Clientes_Tipos_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kClientesTiposElegir;

}  // namespace kantova::clients
