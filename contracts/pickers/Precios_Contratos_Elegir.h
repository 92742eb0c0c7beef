#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::contracts {

/// "Precios_Contratos:Elegir" (export PRECIOS_CONTRATOS:ELEGIR@F): the
/// contract form's product picker with prices. The first outer tab lists the
/// saleable products on six sort tabs with, for the highlighted one, its
/// prices in every price list the user may use; the second finds the
/// locations of a sector that are free in a date range. A product chosen
/// leaves GLO:ID_PRODUCTO and the highlighted list in
/// GLO:Lista_Precio_Elegida; a location chosen leaves its code, the product
/// re-read and the dates in the CBTI buffer. "&Cancelar" answers cancelled
/// with GLO:ID_PRODUCTO empty, after a search too.
void Precios_Contratos_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kPreciosContratosElegir;

}  // namespace kantova::contracts
