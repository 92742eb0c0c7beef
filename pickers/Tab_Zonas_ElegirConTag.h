#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers {

/// "Tab_Zonas:ElegirConTag" (export TAB_ZONAS:ELEGIRCONTAG@F): marks zones
/// into the in-memory tag set of kind 260, keyed by TZON:ID_ZONA. The set is
/// what the window leaves behind; "C&ontinuar" answers completed and
/// "Cancelar" cancelled, and neither touches the set.
void Tab_Zonas_ElegirConTag();
extern const runtime::Lazy<PickerDescription> kTabZonasElegirConTag;

}  // namespace kantova::pickers
