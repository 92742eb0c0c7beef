#pragma once

#include "platform/runtime/window/WindowDescription.h"

namespace kantova::shell::detail {

// The icon button and the row list the navigation bars are drawn with.
inline runtime::ControlDescription barIconButton(const char* use, const char* icon) {
  return {.kind = runtime::ControlKind::Button, .use = use, .icon = icon};
}

inline runtime::ControlDescription barRowList(const char* use, const char* format,
                                              bool hidden = false) {
  return {.kind = runtime::ControlKind::List, .use = use, .hidden = hidden, .format = format};
}

}  // namespace kantova::shell::detail
