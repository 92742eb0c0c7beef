#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers {

/// "Tab_Calles:Elegir" (export TAB_CALLES:ELEGIR@F): chooses a street, each
/// shown with its town, province and country (empty names when one of them is
/// missing). The street is left in the CAL buffer and its town, province and
/// country in the LOC, PROV and PAI buffers. "&3) Por Localidad" lists the
/// streets of the town in the LOC buffer, and its "Elegir Localidad" opens
/// "Tab_Localidades:Elegir" to choose another. "&Elegir" stays on the window
/// when it was not asked to select; it reopens on the tab it was closed on.
void Tab_Calles_Elegir();
extern const runtime::Lazy<PickerDescription> kTabCallesElegir;

}  // namespace kantova::pickers
