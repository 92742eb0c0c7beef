#pragma once

namespace kantova::runtime {

/// Whether the character is one of the digits 0 to 9 (never another
/// script's digit, whatever the locale).
inline bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace kantova::runtime
