#pragma once

#include <string_view>

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::contracts {

/// "Cont_Tipos_SubGrupos:ElegirFiltrado" (export
/// CONT_TIPOS_SUBGRUPOS:ELEGIRFILTRADO@Fsb): chooses an active subgroup of
/// one group, named by the first 10 characters of `groupCode`; the subgroup
/// is left in the CONTSG buffer and its group in the CONTG buffer.
void Cont_Tipos_SubGrupos_ElegirFiltrado(std::string_view groupCode);
extern const runtime::Lazy<pickers::PickerDescription> kContTiposSubGruposElegirFiltrado;

}  // namespace kantova::contracts
