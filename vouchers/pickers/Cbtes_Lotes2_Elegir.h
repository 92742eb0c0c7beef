#pragma once

#include <string_view>

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::vouchers {

/// "Cbtes_Lotes2:Elegir" (export CBTES_LOTES2:ELEGIR@F):
/// the same over the second definitions, leaving CBTL and CBTLT as they were.
void Cbtes_Lotes2_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kCbtesLotes2Elegir;

}  // namespace kantova::vouchers
