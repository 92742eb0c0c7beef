#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::vouchers {

/// "Cbtes_Tipos:EgrElegir" (export CBTES_TIPOS:EGRELEGIR@F): chooses a
/// voucher type of kind "E", active or not; the types the current user may
/// not use are left out of the list. The frame's customisation and debug keys
/// do nothing in this window. On a choice the row is left in CBTT.
void Cbtes_Tipos_EgrElegir();
extern const runtime::Lazy<pickers::PickerDescription> kCbtesTiposEgrElegir;

}  // namespace kantova::vouchers
