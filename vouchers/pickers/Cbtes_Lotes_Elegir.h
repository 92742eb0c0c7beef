#pragma once

#include <string_view>

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::vouchers {

/// "Cbtes_Lotes:Elegir" (export CBTES_LOTES:ELEGIR@F):
/// chooses a voucher lot, left in CBTL with its type in CBTLT.
void Cbtes_Lotes_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kCbtesLotesElegir;

}  // namespace kantova::vouchers
