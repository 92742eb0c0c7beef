#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::clients {

/// "Clientes_Relaciones:Elegir" (export CLIENTES_RELACIONES:ELEGIR@F): chooses
/// the relation of a client to its holder; the choice is left in the CREL
/// buffer.
void Clientes_Relaciones_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kClientesRelacionesElegir;

}  // namespace kantova::clients
