#pragma once

#include "pickers/PickerDescription.h"

namespace kantova::pickers {

/// "Proveedores_Tipos:Elegir" (export PROVEEDORES_TIPOS:ELEGIR@F): chooses
/// a provider type; the choice is left in the PROTIP buffer. It always opens
/// on its first tab, and its window may grow without limit.
void Proveedores_Tipos_Elegir();
extern const PickerDescription kProveedoresTiposElegir;

}  // namespace kantova::pickers
