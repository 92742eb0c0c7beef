#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::contracts {

/// "Cont_Tipos_Grupos:ElegirFiltrado" (export
/// CONT_TIPOS_GRUPOS:ELEGIRFILTRADO@Fs): chooses an active group of one
/// contract type; the group is left in the CONTG buffer and its type in the
/// CONTIP buffer.
void Cont_Tipos_Grupos_ElegirFiltrado(runtime::Short contractType);
extern const runtime::Lazy<pickers::PickerDescription> kContTiposGruposElegirFiltrado;

}  // namespace kantova::contracts
