#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers {

/// "Tab_Paises2:Elegir" (export TAB_PAISES2:ELEGIR@F): chooses a country over
/// the second definition of the table, so the choice is left in the PAI2
/// buffer and a country the caller holds in PAI stays there. It only chooses.
void Tab_Paises2_Elegir();
extern const runtime::Lazy<PickerDescription> kTabPaises2Elegir;

}  // namespace kantova::pickers
