#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers {

/// "Tab_Zonas2:Elegir" (export TAB_ZONAS2:ELEGIR@F): chooses a zone over the
/// second definition of the table: the choice is left in the TZON2 buffer and
/// the TZON buffer keeps its row. It remembers its last tab apart from
/// "Tab_Zonas:Elegir".
void Tab_Zonas2_Elegir();
extern const runtime::Lazy<PickerDescription> kTabZonas2Elegir;

}  // namespace kantova::pickers
