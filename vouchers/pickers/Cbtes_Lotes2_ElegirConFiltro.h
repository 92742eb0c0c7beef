#pragma once

#include <string_view>

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::vouchers {

/// "Cbtes_Lotes2:ElegirConFiltro" (export CBTES_LOTES2:ELEGIRCONFILTRO@FOsb):
/// the lots of the second definitions that also meet the caller's SQL condition (lot table A, type table B; blank: every lot).
void Cbtes_Lotes2_ElegirConFiltro(std::string_view filter = {});
extern const runtime::Lazy<pickers::PickerDescription> kCbtesLotes2ElegirConFiltro;

}  // namespace kantova::vouchers
