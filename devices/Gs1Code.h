#pragma once

#include <string>
#include <string_view>

namespace kantova::devices {

/// What a GS1 DataMatrix code carries for the capture.
struct Gs1Code {
  std::string gtin;    ///< AI 01, 14 digits.
  std::string expiry;  ///< AI 17 as YYMMDD, "" when absent.
  std::string serial;  ///< AI 21, at most 32 characters.
  std::string batch;   ///< AI 10, at most 32 characters.
};

/// Decodes a GS1 DataMatrix text: an optional "]d2" symbology prefix, then
/// element strings of AI 01 (14 digits), 17 (6 digits), 10 and 21 (variable,
/// ended by the group separator 0x1D or the end of the text). False unless
/// the text starts with AI 01 and every element is well formed.
bool decodeGs1(std::string_view text, Gs1Code& code);

}  // namespace kantova::devices
