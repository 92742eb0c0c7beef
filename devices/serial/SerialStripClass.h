#pragma once

#include <string>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::devices {

/// Character classes of a strip mask.
enum CharClass : runtime::Long {
  kClassUpper = 0x0001,
  kClassLower = 0x0002,
  kClassDigit = 0x0004,
  kClassSpace = 0x0008,
  kClassPunct = 0x0010,
  kClassControl = 0x0020,
  kClassBlank = 0x0040,
  kClassHexDigit = 0x0080,
  kClassAlpha = 0x0100,
  kClassDefined = 0x0200,
};

/// The classes of one character in the C.UTF-8 locale; every character that
/// decodes is "defined".
runtime::Long characterClasses(char32_t c);

/// Keeps the characters of `text` (UTF-8) whose classes share no bit with
/// `mask`; a byte that is not valid UTF-8 has no class and goes too. Returns
/// the number of characters kept; an empty text or a zero mask is left
/// as it is and returns 0.
runtime::Long Serial_StripClass(std::string& text, runtime::Long mask);

}  // namespace kantova::devices
