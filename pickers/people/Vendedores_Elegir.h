#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers {

/// "Vendedores:Elegir" (export VENDEDORES:ELEGIR@F): chooses an active
/// seller or collector; the choice is left in the VEN buffer. Its three
/// locators narrow the list to the rows that begin with (or, on "(+)",
/// hold) the typed text, with regard to letter case. It reopens on the tab
/// it was closed on.
void Vendedores_Elegir();
extern const runtime::Lazy<PickerDescription> kVendedoresElegir;

}  // namespace kantova::pickers
