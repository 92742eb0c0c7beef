#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers {

/// "Tab_Tel_Tipos:Elegir" (export TAB_TEL_TIPOS:ELEGIR@F): chooses a phone
/// type; the choice is left in the TTEL buffer.
void Tab_Tel_Tipos_Elegir();
extern const runtime::Lazy<PickerDescription> kTabTelTiposElegir;

}  // namespace kantova::pickers
