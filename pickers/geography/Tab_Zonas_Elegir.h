#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers {

/// "Tab_Zonas:Elegir" (export TAB_ZONAS:ELEGIR@F): chooses a zone and leaves
/// it in the TZON buffer. Its three tabs filter as the user types, the code
/// tab included, comparing the text exactly as typed. It reopens on the tab
/// it was closed on.
void Tab_Zonas_Elegir();
extern const runtime::Lazy<PickerDescription> kTabZonasElegir;

}  // namespace kantova::pickers
