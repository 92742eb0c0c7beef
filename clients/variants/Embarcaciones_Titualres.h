#pragma once

#include "platform/runtime/values/NumericTypes.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

/// The window "Consulta de Titulares de Embarcaciones".
const runtime::WindowDescription& boatHoldersWindow();

/// "Embarcaciones_Titualres" (export EMBARCACIONES_TITUALRES@FUc): lists the
/// holders of the boat client in the CLI buffer, adds holders through the
/// holder form, removes them (inactive, never deleted) and opens a holder's
/// or the boat's client form on a thread of its own. With `show` 0 the two
/// buttons that open client forms are hidden.
void Embarcaciones_Titualres(runtime::Byte show);

}  // namespace kantova::clients
