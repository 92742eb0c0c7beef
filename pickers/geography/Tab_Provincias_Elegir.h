#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers {

/// "Tab_Provincias:Elegir" (export TAB_PROVINCIAS:ELEGIR@F): chooses a
/// province and leaves it in the PROV buffer, with its country in PAI. Its
/// "Por País" tab lists the provinces of the country in the PAI buffer, which
/// "Elegir País" chooses through Tab_Paises:Elegir. It reopens on the tab it
/// was closed on.
void Tab_Provincias_Elegir();
extern const runtime::Lazy<PickerDescription> kTabProvinciasElegir;

}  // namespace kantova::pickers
