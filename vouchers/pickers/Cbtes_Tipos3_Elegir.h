#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::vouchers {

/// "Cbtes_Tipos3:Elegir" (export CBTES_TIPOS3:ELEGIR@F): chooses any voucher
/// type, active or not, over the third definition, so the row lands in CBTT3
/// and CBTT keeps what it held. A type the current user may not use cannot be
/// chosen: the window stays open and says nothing.
void Cbtes_Tipos3_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kCbtesTipos3Elegir;

}  // namespace kantova::vouchers
