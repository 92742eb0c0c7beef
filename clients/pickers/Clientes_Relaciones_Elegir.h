#pragma once

#include "pickers/PickerDescription.h"

namespace kantova::clients {

/// "Clientes_Relaciones:Elegir" (export CLIENTES_RELACIONES:ELEGIR@F): chooses
/// the relation of a client to its holder; the choice is left in the CREL
/// buffer.
void Clientes_Relaciones_Elegir();
extern const pickers::PickerDescription kClientesRelacionesElegir;

}  // namespace kantova::clients
