#pragma once

#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::shell {

/// The navigation bar's module window "Menú": module `module` ("1" to
/// "10") of the host menu as a searchable tree, placed in the host frame
/// beside the bar. One runs at a time.
void Navegacion_Ventana(std::string_view module);

/// The thread of the running module window; 0 when none runs.
runtime::Long moduleWindowThread();

}  // namespace kantova::shell
