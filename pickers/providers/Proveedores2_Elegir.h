#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers {

/// "Proveedores2:Elegir" (export PROVEEDORES2:ELEGIR@F): chooses an active
/// provider through the second definition of the table: the choice is left
/// in the PROV2 buffer and the PROVE buffer keeps the caller's provider. It
/// opens as a plain window, not inside the application frame, and reopens
/// on the tab it was closed on.
void Proveedores2_Elegir();
extern const runtime::Lazy<PickerDescription> kProveedores2Elegir;

}  // namespace kantova::pickers
