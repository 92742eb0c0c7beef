#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::clients {

/// "Clientes_Estados:Elegir" (export CLIENTES_ESTADOS:ELEGIR@F): chooses a
/// client state; the choice is left in the CLIEST buffer. "&Elegir" is
/// hidden when the window was not asked to select.
void Clientes_Estados_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kClientesEstadosElegir;

}  // namespace kantova::clients
