#pragma once

#include <string>
#include <string_view>

namespace kantova::runtime {

/// A text between double quotes, as transcripts and scenario errors show it.
inline std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace kantova::runtime
