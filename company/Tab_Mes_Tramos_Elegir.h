#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::company {

/// "Tab_Mes_Tramos:Elegir" (export TAB_MES_TRAMOS:ELEGIR@F): chooses a
/// segment of the month; the choice is left in the TMT buffer. "&Elegir"
/// stays on the window when it was not asked to select.
void Tab_Mes_Tramos_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kTabMesTramosElegir;

}  // namespace kantova::company
