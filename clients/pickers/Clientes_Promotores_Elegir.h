#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::clients {

/// "Clientes_Promotores:Elegir" (export CLIENTES_PROMOTORES:ELEGIR@F): chooses
/// a promoter; the choice is left in the CLIPR buffer. Every tab filters as
/// the user types, and "Por Código" finds the codes that hold the text
/// anywhere. It reopens on the tab it was closed on.
void Clientes_Promotores_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kClientesPromotoresElegir;

}  // namespace kantova::clients
