#pragma once

#include "pickers/PickerDescription.h"

namespace kantova::company {

/// "Tipo_Domicilio_COT_ARBA:Elegir" (export TIPO_DOMICILIO_COT_ARBA:ELEGIR@F): chooses an address type
/// of the Buenos Aires transport permit; the choice is left in the AACRDN
/// buffer.
void Tipo_Domicilio_COT_ARBA_Elegir();
extern const pickers::PickerDescription kTipoDomicilioCotArbaElegir;

}  // namespace kantova::company
