#pragma once

#include <string_view>

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers {

/// "Tab_Provincias:ElegirConPais" (export TAB_PROVINCIAS:ELEGIRCONPAIS@Fsb):
/// chooses a province among those of the country whose code `pais` is, taken
/// exactly as given (blanks included) and compared as a bound value, so that
/// no code can change the statement. The choice is left in the PROV buffer and
/// its country in the PAI buffer. Its "Por País" tab narrows the list further
/// to the country in the PAI buffer. Provinces are added, changed and deleted
/// through "Tab_Provincias:Ficha". It reopens on the tab it was closed on.
void Tab_Provincias_ElegirConPais(std::string_view pais);
extern const runtime::Lazy<PickerDescription> kTabProvinciasElegirConPais;

}  // namespace kantova::pickers
