#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers {

/// "Unidades_Tiempo:Elegir" (export UNIDADES_TIEMPO:ELEGIR@F): chooses a time
/// unit on three tabs; the choice is left in the TUNIT buffer.
void Unidades_Tiempo_Elegir();
extern const runtime::Lazy<PickerDescription> kUnidadesTiempoElegir;

}  // namespace kantova::pickers
