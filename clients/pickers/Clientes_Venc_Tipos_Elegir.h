#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::clients {

/// "Clientes_Venc_Tipos:Elegir" (export CLIENTES_VENC_TIPOS:ELEGIR@F): chooses
/// a due-date type; the choice is left in the CVT buffer. A type without a
/// code is listed on no tab, and the list is not the toolbar's target.
void Clientes_Venc_Tipos_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kClientesVencTiposElegir;

}  // namespace kantova::clients
