#pragma once

#include "pickers/PickerDescription.h"

namespace kantova::company {

/// "Ivas:Elegir" (export IVAS:ELEGIR@F): chooses a VAT category; the choice
/// is left in the IVA buffer (IVA:ID_IVA, IVA:DESCRIPCION).
void Ivas_Elegir();
extern const pickers::PickerDescription kIvasElegir;

}  // namespace kantova::company
