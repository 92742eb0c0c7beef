#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::contracts {

/// "Contratos_Tipos_Grupos:Elegir" (export CONTRATOS_TIPOS_GRUPOS:ELEGIR@F):
/// chooses an active group of any contract type, left in the CONTG buffer.
/// It always opens on its first tab, and writes "Elijo " with the group's
/// description to the trace on every new selection.
void Contratos_Tipos_Grupos_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kContratosTiposGruposElegir;

}  // namespace kantova::contracts
