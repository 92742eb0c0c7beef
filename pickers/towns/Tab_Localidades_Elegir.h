#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers {

/// "Tab_Localidades:Elegir" (export TAB_LOCALIDADES:ELEGIR@F): chooses a town,
/// each shown with its province and country; the choice is left in the LOC
/// buffer, and its province and country in the PROV and PAI buffers. Two tabs
/// list the towns of the province or country in the PROV or PAI buffer, with
/// buttons that open the province and country pickers. Towns are added,
/// changed and deleted through "Tab_Localidades:Ficha". It reopens on the tab
/// it was closed on.
void Tab_Localidades_Elegir();
extern const runtime::Lazy<PickerDescription> kTabLocalidadesElegir;

}  // namespace kantova::pickers
