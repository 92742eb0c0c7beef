#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::vouchers {

/// "Cbtes_Lotes_Tipos2:Elegir" (export CBTES_LOTES_TIPOS2:ELEGIR@F): chooses a
/// voucher-lot type, left in the CBTLT2 buffer. The type 0 is never listed;
/// a press on a heading sorts the list.
void Cbtes_Lotes_Tipos2_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kCbtesLotesTipos2Elegir;

}  // namespace kantova::vouchers
