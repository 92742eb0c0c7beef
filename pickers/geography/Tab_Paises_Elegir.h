#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers {

/// "Tab_Paises:Elegir" (export TAB_PAISES:ELEGIR@F): chooses a country and
/// leaves it in the PAI buffer. It is also where the country table is kept:
/// rows are added, changed and deleted in the list itself ("&Agregar",
/// "&Cambiar", "&Borrar"), for users holding access right 4 and unless it was
/// opened to view. It reopens on the tab it was closed on.
void Tab_Paises_Elegir();
extern const runtime::Lazy<PickerDescription> kTabPaisesElegir;

}  // namespace kantova::pickers
