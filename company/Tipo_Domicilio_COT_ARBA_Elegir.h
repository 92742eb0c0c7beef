#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::company {

/// "Tipo_Domicilio_COT_ARBA:Elegir" (export TIPO_DOMICILIO_COT_ARBA:ELEGIR@F): chooses an address type
/// of the Buenos Aires transport permit; the choice is left in the AACRDN
/// buffer.
void Tipo_Domicilio_COT_ARBA_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kTipoDomicilioCotArbaElegir;

}  // namespace kantova::company
