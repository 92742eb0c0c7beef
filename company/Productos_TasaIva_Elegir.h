#pragma once

#include "pickers/PickerDescription.h"

namespace kantova::company {

/// "Productos_TasaIva:Elegir" (export PRODUCTOS_TASAIVA:ELEGIR@F): chooses a
/// products' VAT rate; the choice is left in the PIVA buffer.
void Productos_TasaIva_Elegir();
extern const pickers::PickerDescription kProductosTasaIvaElegir;

}  // namespace kantova::company
