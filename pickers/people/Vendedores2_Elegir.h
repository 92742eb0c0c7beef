#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers {

/// "Vendedores2:Elegir" (export VENDEDORES2:ELEGIR@F): "Vendedores:Elegir"
/// over the second definition of the sellers file, so that a window holding
/// a seller in VEN can choose a collector into VEN2 (the client's collector).
void Vendedores2_Elegir();
extern const runtime::Lazy<PickerDescription> kVendedores2Elegir;

}  // namespace kantova::pickers
