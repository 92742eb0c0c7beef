#pragma once

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::shell {

/// The navigation bar "Navegación": a tool window docked at an edge of the
/// host frame with a button per module of the running edition (each opens
/// the module window on it), the user's favourites, the other open windows
/// and the host's menu as a tree. One runs at a time unless GlobalRequest is
/// select.
void Navegacion_Barra();

/// The thread of the running bar; 0 when none runs.
runtime::Long navegacionBarraThread();

}  // namespace kantova::shell
