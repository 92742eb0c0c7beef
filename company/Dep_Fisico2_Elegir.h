#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::company {

/// "Dep_Fisico2:Elegir" (export DEP_FISICO2:ELEGIR@F): the physical-depot
/// picker over the second definition DEP_FISICOS2, so that a caller holding
/// a depot in DEPFIS keeps it; the choice is left in DEPFIS2. Its first tab
/// narrows the list to the descriptions that begin with the text typed.
void Dep_Fisico2_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kDepFisico2Elegir;

}  // namespace kantova::company
