#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::company {

/// "Ivas:Elegir" (export IVAS:ELEGIR@F): chooses a VAT category; the choice
/// is left in the IVA buffer (IVA:ID_IVA, IVA:DESCRIPCION).
void Ivas_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kIvasElegir;

}  // namespace kantova::company
