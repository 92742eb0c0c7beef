#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::treasury {

/// "Conceptos:Elegir" (export CONCEPTOS:ELEGIR@F): chooses a cash concept,
/// active ones on the first three tabs and every one on "(+) Incluye
/// Inactivos", each row with its own accounting account. The choice stays in
/// CON; no global is set.
void Conceptos_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kConceptosElegir;

}  // namespace kantova::treasury
