#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::clients {

/// "Clientes_Relaciones2:Elegir" (export CLIENTES_RELACIONES2:ELEGIR@F):
/// chooses a relation over the second definition of the table: the choice is
/// left in the CREL2 buffer and the CREL buffer keeps its row.
void Clientes_Relaciones2_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kClientesRelaciones2Elegir;

}  // namespace kantova::clients
