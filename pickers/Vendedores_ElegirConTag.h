#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers {

/// "Vendedores:ElegirConTag" (export VENDEDORES:ELEGIRCONTAG@F): marks
/// sellers into the in-memory tag set of kind 110, keyed by VEN:ID_VENDEDOR.
/// It asks nothing at opening, "Desmarcar T&odos" unmarks only the sellers
/// the active tab lists, and it finishes through the family's choose button
/// "C&ontinuar" (shown only when asked to select) and close button "&Salir".
void Vendedores_ElegirConTag();
extern const runtime::Lazy<PickerDescription> kVendedoresElegirConTag;

}  // namespace kantova::pickers
