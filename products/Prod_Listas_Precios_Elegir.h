#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::products {

/// "Prod_Listas_Precios:Elegir" (export PROD_LISTAS_PRECIOS:ELEGIR@F): the
/// price-list lookup of the whole library. Chooses one active list among
/// those the current user may use (see PriceListPicker) and leaves it in the
/// PROLP buffer. Its list shows, beside the code and description, the user
/// the list was checked for ("Usuario": the user on lists whose flag is 0
/// or 1, 0 on the others), the list's flag and the verdict ("Permitido",
/// always 1 on a row that is shown).
void Prod_Listas_Precios_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kProdListasPreciosElegir;

}  // namespace kantova::products
