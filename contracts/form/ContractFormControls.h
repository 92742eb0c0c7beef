#pragma once

#include "platform/runtime/window/WindowDescription.h"

namespace kantova::contracts::detail {

// The prompt, check box and text button the contract forms' windows are
// written with.
inline runtime::ControlDescription formPrompt(const char* text) {
  return {.kind = runtime::ControlKind::Prompt, .text = text};
}

inline runtime::ControlDescription formCheck(const char* use, const char* caption) {
  return {.kind = runtime::ControlKind::Check, .use = use, .text = caption};
}

inline runtime::ControlDescription formButton(const char* use, const char* text) {
  return {.kind = runtime::ControlKind::Button, .use = use, .text = text};
}

}  // namespace kantova::contracts::detail
