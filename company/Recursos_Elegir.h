#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::company {

/// "Recursos:Elegir" (export RECURSOS:ELEGIR@F): chooses a resource and
/// leaves it in the ESSR buffer with its sector in ESS. Tab 4 lists the
/// resources of the sector in the ESS buffer; its button "Elegir un Sector"
/// chooses that sector.
void Recursos_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kRecursosElegir;

}  // namespace kantova::company
