#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers {

/// "Tab_Motivos_Est2:Elegir" (export TAB_MOTIVOS_EST2:ELEGIR@F): chooses a
/// reason for a state change over the second definition of the table: the
/// choice is left in the TME2 buffer and the TME buffer keeps its row. Its
/// "&Elegir" stays on the window when it was not asked to select.
void Tab_Motivos_Est2_Elegir();
extern const runtime::Lazy<PickerDescription> kTabMotivosEst2Elegir;

}  // namespace kantova::pickers
