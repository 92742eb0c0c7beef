#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::company {

/// "Tab_Formularios_Tipos:Elegir" (export TAB_FORMULARIOS_TIPOS:ELEGIR@F):
/// chooses a printable-form type; the choice is left in the FORT buffer.
/// "&Elegir" stays on the window when it was not asked to select.
void Tab_Formularios_Tipos_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kTabFormulariosTiposElegir;

}  // namespace kantova::company
