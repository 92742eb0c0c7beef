#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::vouchers {

/// "Cbtes_Tipos4:Elegir" (export CBTES_TIPOS4:ELEGIR@F): chooses any voucher
/// type, active or not, over the fourth definition, so the row lands in CBTT4
/// and CBTT keeps what it held. Enter and the arrow keys move between the
/// controls. A type the current user may not use cannot be
/// chosen: the window stays open and says nothing.
void Cbtes_Tipos4_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kCbtesTipos4Elegir;

}  // namespace kantova::vouchers
