#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::products {

/// "Prod_Listas_Precios2:Elegir" (export PROD_LISTAS_PRECIOS2:ELEGIR@F): the
/// price-list choice over the second definition, PROD_LISTAS_PRECIOS2: the
/// chosen list is left in the PROLP2 buffer and the caller's PROLP buffer
/// stays as it was. The same lists as Prod_Listas_Precios:Elegir are
/// offered.
void Prod_Listas_Precios2_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kProdListasPrecios2Elegir;

}  // namespace kantova::products
