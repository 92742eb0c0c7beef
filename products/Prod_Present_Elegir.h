#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::products {

/// "Prod_Present:Elegir" (export PROD_PRESENT:ELEGIR@F): chooses a product
/// presentation, left in the PPRE buffer. Its searches respect letter case;
/// the presentation described "NO DEFINIDO" is hidden on the first tab
/// only.
void Prod_Present_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kProdPresentElegir;

}  // namespace kantova::products
