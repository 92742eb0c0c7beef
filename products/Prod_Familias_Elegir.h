#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::products {

/// "Prod_Familias:Elegir" (export PROD_FAMILIAS:ELEGIR@F): the family picker
/// of the library. Chooses a product family, left in the PROFAM buffer.
/// Family 0 is never listed; inactive families only on "(+) Incluye
/// Inactivos".
void Prod_Familias_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kProdFamiliasElegir;

}  // namespace kantova::products
