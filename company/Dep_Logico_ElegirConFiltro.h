#pragma once

#include <string_view>

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::company {

/// "Dep_Logico:ElegirConFiltro" (export DEP_LOGICO:ELEGIRCONFILTRO@Fsb):
/// Dep_Logico:Elegir whose description tabs list only the logical depots of
/// the physical depot `depFis` (its first 5 characters, compared without
/// trailing blanks); an empty one lists nothing there. The third tab still
/// follows the DEPFIS buffer.
void Dep_Logico_ElegirConFiltro(std::string_view depFis);
extern const runtime::Lazy<pickers::PickerDescription> kDepLogicoElegirConFiltro;

}  // namespace kantova::company
