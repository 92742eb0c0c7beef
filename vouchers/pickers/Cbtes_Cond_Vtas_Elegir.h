#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::vouchers {

/// "Cbtes_Cond_Vtas:Elegir" (export CBTES_COND_VTAS:ELEGIR@F): chooses a
/// sale condition, left in the CBTCV buffer; it opens on the tab it was
/// closed on.
void Cbtes_Cond_Vtas_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kCbtesCondVtasElegir;

}  // namespace kantova::vouchers
