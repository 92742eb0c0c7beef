#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::clients {

/// "Estados_Motivos:Elegir" (export ESTADOS_MOTIVOS:ELEGIR@F): chooses a
/// reason for a change of state, by number or by description, each through a
/// key typed on the list. Its "&Cancelar" answers cancelled whatever the
/// request; "&Elegir" is hidden when the window was not asked to select.
void Estados_Motivos_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kEstadosMotivosElegir;

}  // namespace kantova::clients
