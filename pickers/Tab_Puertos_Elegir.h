#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers {

/// "Tab_Puertos:Elegir" (export TAB_PUERTOS:ELEGIR@F): chooses a port; the
/// choice is left in the TTP buffer. Its "&Elegir" stays on the window when
/// it was not asked to select, and it reopens on the tab it was closed on.
void Tab_Puertos_Elegir();
extern const runtime::Lazy<PickerDescription> kTabPuertosElegir;

}  // namespace kantova::pickers
