#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::clients {

/// "Clientes:Elegir:Simple" (export CLIENTES:ELEGIR:SIMPLE@F): one list of
/// clients in company-name order with a free-text search (F5) over the
/// columns the user ticks, searches by credential (F3, F11) and identity
/// document (F7) that ignore the user's units and the state boxes, and the
/// view of the highlighted client's family (F6). The ticks are kept per
/// user.
void Clientes_Elegir_Simple();
extern const runtime::Lazy<pickers::PickerDescription> kClientesElegirSimple;

}  // namespace kantova::clients
