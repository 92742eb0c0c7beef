#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::treasury {

/// "Conceptos2:Elegir" (export CONCEPTOS2:ELEGIR@F): chooses a concept over
/// the second definition CONCEPTOS2, active or not, never the concept 0; the
/// choice stays in CON2 and CON is left as the caller had it.
void Conceptos2_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kConceptos2Elegir;

}  // namespace kantova::treasury
