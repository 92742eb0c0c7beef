#pragma once

#include "platform/runtime/window/Services.h"

namespace kantova::classlib::detail {

// Asks the user a yes-or-no question; true when the answer is yes.
inline bool askYesNo(const char* text, const char* title) {
  return runtime::message(text, title, runtime::MessageIcon::Question, "&Si|&No", 1) == 1;
}

}  // namespace kantova::classlib::detail
