#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::products {

/// "Prod_Familias3:Elegir" (export PROD_FAMILIAS3:ELEGIR@F): the twin of
/// Prod_Familias2:Elegir over the third definition, PROD_FAMILIAS3 (the
/// choice is left in PROFAM3), whose first tab lists in description order.
/// Defined with its twin.
void Prod_Familias3_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kProdFamilias3Elegir;

}  // namespace kantova::products
