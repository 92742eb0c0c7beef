#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::company {

/// "Dep_Logico:Elegir" (export DEP_LOGICO:ELEGIR@F): chooses a logical depot;
/// the choice is left in the DEPLOG buffer and its physical depot in DEPFIS.
/// Its third tab lists the logical depots of the physical depot in the DEPFIS
/// buffer and opens Dep_Fisico:Elegir to choose another.
void Dep_Logico_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kDepLogicoElegir;

}  // namespace kantova::company
