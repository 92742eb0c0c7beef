#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::vouchers {

/// "Cbtes_Tipos2:Elegir" (export CBTES_TIPOS2:ELEGIR@F): chooses any voucher
/// type, active or not, over the second definition, so the row lands in CBTT2
/// and CBTT keeps what it held. A type the current user may not use cannot be
/// chosen: the window stays open and says nothing.
void Cbtes_Tipos2_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kCbtesTipos2Elegir;

}  // namespace kantova::vouchers
