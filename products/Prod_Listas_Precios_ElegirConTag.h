#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::products {

/// "Prod_Listas_Precios:ElegirConTag" (export
/// PROD_LISTAS_PRECIOS:ELEGIRCONTAG@F): marks active price lists, among
/// those the current user may use (see PriceListPicker), into the in-memory
/// tag set of kind 230, keyed by the list's code widened with its sign.
/// When the set holds marks from before it asks "Desea borrar los registros
/// seleccionados?". A mark leaves the selection on its row. "&Continuar"
/// closes without a response, so the caller gets cancelled and reads the
/// set, which stays as marked whatever closes the window.
void Prod_Listas_Precios_ElegirConTag();
extern const runtime::Lazy<pickers::PickerDescription> kProdListasPreciosElegirConTag;

}  // namespace kantova::products
