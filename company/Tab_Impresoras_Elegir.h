#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::company {

/// "Tab_Impresoras:Elegir" (export TAB_IMPRESORAS:ELEGIR@F): chooses a
/// printer of TAB_IMPRESORAS; the choice is left in the IMPRE buffer
/// (IMPRE:ID_IMPRESORA, IMPRE:DESCRIPCION, IMPRE:NOMBRE_FISICO).
void Tab_Impresoras_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kTabImpresorasElegir;

}  // namespace kantova::company
