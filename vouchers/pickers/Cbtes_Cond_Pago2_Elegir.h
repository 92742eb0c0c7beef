#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::vouchers {

/// "Cbtes_Cond_Pago2:Elegir" (export CBTES_COND_PAGO2:ELEGIR@F): the same
/// over the second definition, leaving the choice in CBTCP2 and CBTCP as it
/// was.
void Cbtes_Cond_Pago2_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kCbtesCondPago2Elegir;

}  // namespace kantova::vouchers
