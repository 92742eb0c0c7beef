#pragma once

#include "pickers/PickerDescription.h"

namespace kantova::clients {

/// "Clientes_Relaciones2:Elegir" (export CLIENTES_RELACIONES2:ELEGIR@F):
/// chooses a relation over the second definition of the table: the choice is
/// left in the CREL2 buffer and the CREL buffer keeps its row.
void Clientes_Relaciones2_Elegir();
extern const pickers::PickerDescription kClientesRelaciones2Elegir;

}  // namespace kantova::clients
