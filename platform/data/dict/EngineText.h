#pragma once

#include <string>

namespace kantova::data::detail {

// Whether the engine's text of a failure holds `part`.
inline bool engineTextHas(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

}  // namespace kantova::data::detail
