#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers {

/// "Tab_Uni_Tiempo:Elegir" (export TAB_UNI_TIEMPO:ELEGIR@F): chooses a time
/// unit from one list searched by "contains"; no tabs.
void Tab_Uni_Tiempo_Elegir();
extern const runtime::Lazy<PickerDescription> kTabUniTiempoElegir;

}  // namespace kantova::pickers
