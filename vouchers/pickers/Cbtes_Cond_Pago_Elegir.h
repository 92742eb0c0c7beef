#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::vouchers {

/// "Cbtes_Cond_Pago:Elegir" (export CBTES_COND_PAGO:ELEGIR@F): chooses a
/// payment condition, left in the CBTCP buffer. The description tabs list
/// active conditions only; "Por Código" lists them all.
void Cbtes_Cond_Pago_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kCbtesCondPagoElegir;

}  // namespace kantova::vouchers
