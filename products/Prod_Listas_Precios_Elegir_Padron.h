#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::products {

/// "Prod_Listas_Precios:Elegir:Padron": an event price-list picker (see
/// Prod_Listas_Precios_Elegir_Evento.h), defined with its siblings.
void Prod_Listas_Precios_Elegir_Padron();
extern const runtime::Lazy<pickers::PickerDescription> kProdListasPreciosElegirPadron;

}  // namespace kantova::products
