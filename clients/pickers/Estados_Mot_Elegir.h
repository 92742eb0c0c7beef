#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::clients {

/// "Estados_Mot:Elegir" (export ESTADOS_MOT:ELEGIR@F): chooses a reason for a
/// change of state; its description searches ignore letter case. "&Elegir"
/// is hidden when the window was not asked to select.
void Estados_Mot_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kEstadosMotElegir;

}  // namespace kantova::clients
