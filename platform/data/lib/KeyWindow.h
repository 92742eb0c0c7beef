#pragma once

#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::data {

/// The description of the key window, for the window catalogue.
const runtime::WindowDescription& keyWindowDescription();

/// `CLAVE`: asks for a key in a modal window titled `caption` (a masked
/// entry, "&Aceptar" and "&Cancelar") and compares it with `expected`. 0 when
/// the typed key equals it; 1 when it differs, when the window is cancelled
/// or closed, and always when no key is expected (an unset key must not open
/// what it guards). The typed key is neither logged nor shown: the entry
/// shows one "*" for each character typed.
runtime::Byte CLAVE(std::string_view caption, std::string_view expected);

}  // namespace kantova::data
