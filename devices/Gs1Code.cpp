/*
 * Splits a scanned text into its GS1 fields by consuming it from the front, one element per turn
 * of the loop. The fields gather in a local result that is copied out at the very end, so a
 * refused text leaves the caller's code untouched.
 */
#include "devices/Gs1Code.h"

#include <algorithm>
#include <cctype>

namespace kantova::devices {
namespace {

constexpr char kGroupSeparator = 0x1D;
constexpr std::size_t kVariableLimit = 32;

bool digits(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

bool decodeGs1(std::string_view text, Gs1Code& code) {
  Gs1Code result;
  if (text.starts_with("]d2"))
    text.remove_prefix(3);
  // A reader ends its output with a line end; it is not part of the code.
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' '))
    text.remove_suffix(1);
  if (!text.starts_with("01"))
    return false;
  while (!text.empty()) {
    if (text.front() == kGroupSeparator) {
      text.remove_prefix(1);
      continue;
    }
    if (text.size() < 2)
      return false;
    std::string_view ai = text.substr(0, 2);
    text.remove_prefix(2);
    // Fixed-width elements need no separator: in "01", 14 digits, "17271231", the 17 is read right
    // behind the digits.
    if (ai == "01" || ai == "17") {
      std::size_t width = ai == "01" ? 14 : 6;
      if (text.size() < width || !digits(text.substr(0, width)))
        return false;
      (ai == "01" ? result.gtin : result.expiry) = std::string(text.substr(0, width));
      text.remove_prefix(width);
    } else if (ai == "10" || ai == "21") {
      std::size_t end = std::min(text.find(kGroupSeparator), text.size());
      // The stored value is cut to the limit, but the text is consumed up to the separator, so the
      // excess is not read as an identifier.
      std::string value(text.substr(0, std::min(end, kVariableLimit)));
      (ai == "10" ? result.batch : result.serial) = value;
      text.remove_prefix(end);
    } else {
      return false;
    }
  }
  code = result;
  return true;
}

}  // namespace kantova::devices
