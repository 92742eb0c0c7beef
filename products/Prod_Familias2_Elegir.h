#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::products {

/// "Prod_Familias2:Elegir" (export PROD_FAMILIAS2:ELEGIR@F): a family picker
/// over the second definition, PROD_FAMILIAS2, so that the PROFAM buffer
/// stays untouched; the choice is left in PROFAM2. Inactive families are
/// offered on every tab; only the family described "NO DEFINIDO" is hidden.
/// Its first tab lists in code order, searched by the code entry.
void Prod_Familias2_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kProdFamilias2Elegir;

}  // namespace kantova::products
