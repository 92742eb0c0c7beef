#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::vouchers {

/// "Cbtes_Cond_Pago:ElegirConTagFile" (export
/// CBTES_COND_PAGO:ELEGIRCONTAGFILE@F): the same with the marks in the tag
/// file TAGFILE_, kind 150.
void Cbtes_Cond_Pago_ElegirConTagFile();
extern const runtime::Lazy<pickers::PickerDescription> kCbtesCondPagoElegirConTagFile;

}  // namespace kantova::vouchers
