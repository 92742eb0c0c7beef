#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::vouchers {

/// "Cbtes_Cond_Pago_Items:Elegir" (export CBTES_COND_PAGO_ITEMS:ELEGIR@F):
/// the payment conditions above and the items of the highlighted one below;
/// a choice is an item, left in CBTCPI with its condition in CBTCP. A
/// condition without items chooses nothing.
void Cbtes_Cond_Pago_Items_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kCbtesCondPagoItemsElegir;

}  // namespace kantova::vouchers
