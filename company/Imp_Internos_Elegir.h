#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::company {

/// "Imp_Internos:Elegir" (export IMP_INTERNOS:ELEGIR@F): chooses an internal
/// tax; the choice is left in the IMP buffer.
void Imp_Internos_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kImpInternosElegir;

}  // namespace kantova::company
