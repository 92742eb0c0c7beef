#pragma once

#include "pickers/PickerDescription.h"

namespace kantova::vouchers {

/// "Cbtes_Lotes_Tipos:Elegir" (export CBTES_LOTES_TIPOS:ELEGIR@F): chooses a
/// voucher-lot type, left in the CBTLT buffer. The type 0 is left out of
/// "Por Descripción" only.
void Cbtes_Lotes_Tipos_Elegir();
extern const pickers::PickerDescription kCbtesLotesTiposElegir;

}  // namespace kantova::vouchers
