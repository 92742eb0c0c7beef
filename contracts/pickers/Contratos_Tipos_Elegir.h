#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::contracts {

/// "Contratos_Tipos:Elegir" (export CONTRATOS_TIPOS:ELEGIR@F): chooses a
/// contract type the current user may assign, left in the CONTIP buffer.
/// Types limited to other users are absent from every tab, and a choice is
/// checked again when "&Elegir" is accepted.
void Contratos_Tipos_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kContratosTiposElegir;

}  // namespace kantova::contracts
