#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::company {

/// "Cbtes_Tipos_COT_ARBA:Elegir" (export CBTES_TIPOS_COT_ARBA:ELEGIR@F): chooses a voucher type of
/// the Buenos Aires transport permit, shown with its letter; the choice is
/// left in the AACPCBTT buffer.
void Cbtes_Tipos_COT_ARBA_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kCbtesTiposCotArbaElegir;

}  // namespace kantova::company
