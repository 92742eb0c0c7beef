#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::vouchers {

/// "Cbtes_Lotes_Tipos3:Elegir" (export CBTES_LOTES_TIPOS3:ELEGIR@F): chooses a
/// voucher-lot type, left in the CBTLT3 buffer. The type 0 is never listed;
/// a press on a heading sorts the list.
void Cbtes_Lotes_Tipos3_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kCbtesLotesTipos3Elegir;

}  // namespace kantova::vouchers
