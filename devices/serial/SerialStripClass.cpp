/*
 * Filters UTF-8 text by character class. Serial_StripClass walks the text one sequence at a time:
 * decode gives the character and its length in bytes, characterClasses turns it into a set of
 * bits, and a sequence that shares no bit with the mask is copied whole into a new string. The
 * caller's text is replaced once the walk has ended.
 */
#include "devices/serial/SerialStripClass.h"

#include <locale.h>
#include <wctype.h>

namespace kantova::devices {
namespace {

locale_t utf8Locale() {
  static locale_t locale = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  return locale;
}

// The length of the UTF-8 sequence at `pos` and its character; 0 when the
// bytes there are not a valid sequence.
std::size_t decode(const std::string& text, std::size_t pos, char32_t& c) {
  const auto b = static_cast<unsigned char>(text[pos]);
  std::size_t length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
  // Checked before the loop reads on, so a sequence cut short at the end of the text is refused
  // instead of overrun.
  if (length == 0 || pos + length > text.size())
    return 0;
  c = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + i]);
    if ((next >> 6) != 0x2)
      return 0;
    c = (c << 6) | (next & 0x3F);
  }
  // Indexed by sequence length, these are the smallest characters that need that many bytes: 0xC0
  // 0x80 assembles to 0, below 0x80, and is refused as an overlong form.
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
    return 0;
  return length;
}

}  // namespace

runtime::Long characterClasses(char32_t c) {
  locale_t locale = utf8Locale();
  const auto w = static_cast<wint_t>(c);
  runtime::Long classes = kClassDefined;
  if (::iswupper_l(w, locale)) classes |= kClassUpper;
  if (::iswlower_l(w, locale)) classes |= kClassLower;
  if (::iswdigit_l(w, locale)) classes |= kClassDigit;
  if (::iswspace_l(w, locale)) classes |= kClassSpace;
  if (::iswpunct_l(w, locale)) classes |= kClassPunct;
  if (::iswcntrl_l(w, locale)) classes |= kClassControl;
  if (::iswblank_l(w, locale)) classes |= kClassBlank;
  if (::iswxdigit_l(w, locale)) classes |= kClassHexDigit;
  if (::iswalpha_l(w, locale)) classes |= kClassAlpha;
  return classes;
}

runtime::Long Serial_StripClass(std::string& text, runtime::Long mask) {
  if (text.empty() || mask == 0)
    return 0;
  std::string kept;
  kept.reserve(text.size());
  runtime::Long count = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    char32_t c = 0;
    std::size_t length = decode(text, pos, c);
    if (length == 0) {
      // Skips one byte and no more, so a valid character right after a stray byte is still found.
      ++pos;
      continue;
    }
    if ((characterClasses(c) & mask) == 0) {
      kept.append(text, pos, length);
      ++count;
    }
    pos += length;
  }
  text.swap(kept);
  return count;
}

}  // namespace kantova::devices
