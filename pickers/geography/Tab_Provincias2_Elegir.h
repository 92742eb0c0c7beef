#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers {

/// "Tab_Provincias2:Elegir" (export TAB_PROVINCIAS2:ELEGIR@F): chooses a
/// province over the second definitions of the province and country tables:
/// the choice is left in TPROV2 with its country in PAI2, and the PROV and PAI
/// buffers keep what the caller holds there. Its list also shows the province
/// code; "Elegir País" opens Tab_Paises2:Elegir.
void Tab_Provincias2_Elegir();
extern const runtime::Lazy<PickerDescription> kTabProvincias2Elegir;

}  // namespace kantova::pickers
