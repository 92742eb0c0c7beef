#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers {

/// "Vendedores3:Elegir" (export VENDEDORES3:ELEGIR@F): "Vendedores:Elegir"
/// over the third definition of the sellers file: the choice is left in
/// VEN3 and VEN and VEN2 keep their rows. The sellers list of the client
/// forms and the plan picker's collector button use it.
void Vendedores3_Elegir();
extern const runtime::Lazy<PickerDescription> kVendedores3Elegir;

}  // namespace kantova::pickers
