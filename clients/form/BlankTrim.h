#pragma once

#include <string>
#include <string_view>

namespace kantova::clients {

/// The text without its trailing blanks, as a string of its own.
inline std::string clippedText(std::string_view text) {
  const auto end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

/// The text without its leading and trailing blanks, as a string of its own.
inline std::string trimmedText(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace kantova::clients
