#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::products {

/// The event price-list pickers: one window that chooses an active list of
/// given kinds (PROLP:Flag_Localidades) among those the current user may use
/// (see PriceListPicker), showing the event's first and last day. The choice
/// is left in the PROLP buffer. They differ only in their name and kinds:
///
/// - "Prod_Listas_Precios:Elegir:Evento" (PROD_LISTAS_PRECIOS:ELEGIR:EVENTO@F): events (1);
/// - "Prod_Listas_Precios:Elegir:Espec" (PROD_LISTAS_PRECIOS:ELEGIR:ESPEC@F): shows (2);
/// - "Prod_Listas_Precios:Elegir:Padron" (PROD_LISTAS_PRECIOS:ELEGIR:PADRON@F): rolls (3);
/// - "Prod_Listas_Precios:Elegir:EveEsp" (PROD_LISTAS_PRECIOS:ELEGIR:EVEESP@F): events and shows.
void Prod_Listas_Precios_Elegir_Evento();
extern const runtime::Lazy<pickers::PickerDescription> kProdListasPreciosElegirEvento;

}  // namespace kantova::products
