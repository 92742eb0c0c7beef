#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::company {

/// "Productos_TasaIva:Elegir" (export PRODUCTOS_TASAIVA:ELEGIR@F): chooses a
/// products' VAT rate; the choice is left in the PIVA buffer.
void Productos_TasaIva_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kProductosTasaIvaElegir;

}  // namespace kantova::company
