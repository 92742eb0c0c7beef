#pragma once

#include "platform/runtime/window/WindowDescription.h"

namespace kantova::data::detail {

// The check box and the prompt of the settings editors' windows.
inline runtime::ControlDescription editorCheck(const char* use, const char* caption) {
  return {.kind = runtime::ControlKind::Check, .use = use, .text = caption};
}

inline runtime::ControlDescription editorPrompt(const char* caption) {
  return {.kind = runtime::ControlKind::Prompt, .text = caption};
}

}  // namespace kantova::data::detail
