#pragma once

#include <string_view>

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::clients {

/// "Clientes:ElegirConFiltro" (export CLIENTES:ELEGIRCONFILTRO@Fsb): the
/// clients that meet the caller's SQL condition (over the client table
/// under the alias A) within the user's business units, in the order of the
/// tab chosen; without a condition, the active clients of those units. It
/// reopens on the tab it was closed on.
void Clientes_ElegirConFiltro(std::string_view callerFilter);
extern const runtime::Lazy<pickers::PickerDescription> kClientesElegirConFiltro;

}  // namespace kantova::clients
