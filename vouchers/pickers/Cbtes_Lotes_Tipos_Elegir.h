#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::vouchers {

/// "Cbtes_Lotes_Tipos:Elegir" (export CBTES_LOTES_TIPOS:ELEGIR@F): chooses a
/// voucher-lot type, left in the CBTLT buffer. The type 0 is left out of
/// "Por Descripción" only.
void Cbtes_Lotes_Tipos_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kCbtesLotesTiposElegir;

}  // namespace kantova::vouchers
