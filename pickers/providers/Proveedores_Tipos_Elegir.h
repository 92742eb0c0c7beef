#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers {

/// "Proveedores_Tipos:Elegir" (export PROVEEDORES_TIPOS:ELEGIR@F): chooses
/// a provider type; the choice is left in the PROTIP buffer. It always opens
/// on its first tab, and its window may grow without limit.
void Proveedores_Tipos_Elegir();
extern const runtime::Lazy<PickerDescription> kProveedoresTiposElegir;

}  // namespace kantova::pickers
