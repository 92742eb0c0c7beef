#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::contracts {

/// "Cont_Tipos_SubGrupos:Elegir" (export CONT_TIPOS_SUBGRUPOS:ELEGIR@F):
/// chooses an active subgroup of any group, left in the CONTSG buffer with
/// its group in the CONTG buffer. Its fourth tab lists one group's
/// subgroups, the group chosen through "Elegir Grupo".
void Cont_Tipos_SubGrupos_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kContTiposSubGruposElegir;

}  // namespace kantova::contracts
