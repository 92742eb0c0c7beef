#pragma once

#include <string_view>

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::vouchers {

/// "Cbtes_Tipos4:ElegirConFiltro" (export CBTES_TIPOS4:ELEGIRCONFILTRO@FOsOsb):
/// the branch-and-condition voucher-type choice over the definition
/// CBTES_TIPOS4, so the row lands in CBTT4 and CBTT keeps what it held.
/// Active types of the branch (every branch when 0) that satisfy the caller's
/// condition, kept whole and in parentheses; no business-unit test and no
/// remembered tab. A type the user may not use cannot be chosen.
void Cbtes_Tipos4_ElegirConFiltro(runtime::Short branch = 0, std::string_view filter = {});
extern const runtime::Lazy<pickers::PickerDescription> kCbtesTipos4ElegirConFiltro;

}  // namespace kantova::vouchers
