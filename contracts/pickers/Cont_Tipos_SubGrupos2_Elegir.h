#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::contracts {

/// "Cont_Tipos_SubGrupos2:Elegir" (export CONT_TIPOS_SUBGRUPOS2:ELEGIR@F):
/// chooses an active subgroup through the second definition, left in the
/// CONTSG2 buffer so that the main one stays as it was.
void Cont_Tipos_SubGrupos2_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kContTiposSubGrupos2Elegir;

}  // namespace kantova::contracts
