#pragma once

#include <string_view>

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::vouchers {

/// "Cbtes_Lotes3:ElegirConFiltro" (export CBTES_LOTES3:ELEGIRCONFILTRO@FOsb):
/// the same over the third definitions, leaving the choice in CBTL3 and CBTLT3.
void Cbtes_Lotes3_ElegirConFiltro(std::string_view filter = {});
extern const runtime::Lazy<pickers::PickerDescription> kCbtesLotes3ElegirConFiltro;

}  // namespace kantova::vouchers
