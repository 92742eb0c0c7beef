#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers {

/// "Tab_Zonas" (export TAB_ZONAS@F): the zone table. Zones are added, changed
/// and deleted in the list itself with "&Agregar", "&Cambiar" and "&Borrar"
/// (code and description; the parent zone is shown, not edited), by every
/// user unless it was opened to view; its right-click menu offers no editing.
/// "&Elegir" stays on the window, so a zone can also be chosen into TZON.
void Tab_Zonas();
extern const runtime::Lazy<PickerDescription> kTabZonas;

}  // namespace kantova::pickers
