#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::company {

/// "Sede_Secotres:Elegir" (export SEDE_SECOTRES:ELEGIR@F): chooses a sector,
/// showing where it stands on its site's floor plan, and leaves it in the ESS
/// buffer. Its first tab hides sector 0.
void Sede_Secotres_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kSedeSecotresElegir;

}  // namespace kantova::company
