#pragma once

#include <string_view>

#include "platform/runtime/window/Services.h"

namespace kantova::classlib::detail {

// Shows a failure to the user in an error message box.
inline void reportError(std::string_view text) {
  runtime::message(text, "Error", runtime::MessageIcon::Error);
}

}  // namespace kantova::classlib::detail
