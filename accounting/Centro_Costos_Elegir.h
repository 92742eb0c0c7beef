#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::accounting {

/// "Centro_Costos:Elegir" (export CENTRO_COSTOS:ELEGIR@F): chooses a cost
/// centre; the choice is left in the CEN buffer.
void Centro_Costos_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kCentroCostosElegir;

}  // namespace kantova::accounting
