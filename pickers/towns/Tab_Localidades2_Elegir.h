#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers {

/// "Tab_Localidades2:Elegir" (export TAB_LOCALIDADES2:ELEGIR@F): the town
/// picker over the second definitions: the choice is left in the LOC2, TPROV2
/// and PAI2 buffers, and the LOC, PROV and PAI buffers keep their rows. It
/// shows the town number again in a fifth column, edits nothing and always
/// opens on its first tab.
void Tab_Localidades2_Elegir();
extern const runtime::Lazy<PickerDescription> kTabLocalidades2Elegir;

}  // namespace kantova::pickers
