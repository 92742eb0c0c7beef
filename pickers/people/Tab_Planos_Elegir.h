#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers {

/// "Tab_Planos:Elegir" (export TAB_PLANOS:ELEGIR@F): chooses a plan; the
/// choice is left in the TPL buffer, its collector in VEN3 and VEN. It lists
/// the plans by number or, on its second tab, the plans of the collector
/// chosen with its "Elegir Cobrador / Vendedor" button (Vendedores3:Elegir).
/// "&Elegir" stays on the window when it was not asked to select.
void Tab_Planos_Elegir();
extern const runtime::Lazy<PickerDescription> kTabPlanosElegir;

}  // namespace kantova::pickers
