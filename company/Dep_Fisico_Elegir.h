#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::company {

/// "Dep_Fisico:Elegir" (export DEP_FISICO:ELEGIR@F): chooses a physical
/// depot; the choice is left in the DEPFIS buffer. Depots without a number
/// are never listed, and "&Elegir" shows only when asked to select.
void Dep_Fisico_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kDepFisicoElegir;

}  // namespace kantova::company
