#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::company {

/// "Dep_Logico2:Elegir" (export DEP_LOGICO2:ELEGIR@F): the logical-depot
/// picker over the second definitions, so that a caller holding a depot in
/// DEPLOG and DEPFIS keeps it; the choice is left in DEPLOG2 and its physical
/// depot in DEPFIS2. Its third tab opens Dep_Fisico2:Elegir.
void Dep_Logico2_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kDepLogico2Elegir;

}  // namespace kantova::company
