#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers {

/// "Tab_Motivos_Est:Elegir" (export TAB_MOTIVOS_EST:ELEGIR@F): chooses a
/// reason for a state change; the choice is left in the TME buffer. Its
/// "&Elegir" stays on the window when it was not asked to select.
void Tab_Motivos_Est_Elegir();
extern const runtime::Lazy<PickerDescription> kTabMotivosEstElegir;

}  // namespace kantova::pickers
