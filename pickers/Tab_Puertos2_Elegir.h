#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers {

/// "Tab_Puertos2:Elegir" (export TAB_PUERTOS2:ELEGIR@F): chooses a port over
/// the second definition of the table: the choice is left in the TTP2 buffer
/// and the TTP buffer keeps its row. It remembers its last tab apart from
/// "Tab_Puertos:Elegir".
void Tab_Puertos2_Elegir();
extern const runtime::Lazy<PickerDescription> kTabPuertos2Elegir;

}  // namespace kantova::pickers
