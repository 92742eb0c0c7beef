#include "platform/runtime/values/Text.h"

#include <algorithm>
#include <utility>

namespace kantova::runtime {
namespace {

// Length in bytes of the UTF-8 sequence that starts with `lead`. A stray
// continuation byte or an invalid lead counts as a one-byte character, so that
// no text, however broken, makes a width computation fail.
std::size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

// Byte offset of the character `count` characters after the start of the
// text, or the text's size when it has fewer.
std::size_t byteOffset(std::string_view text, std::size_t count) {
  std::size_t offset = 0;
  while (count > 0 && offset < text.size()) {
    offset += sequenceLength(static_cast<unsigned char>(text[offset]));
    --count;
  }
  return std::min(offset, text.size());
}

// The two-byte forms (C3 xx) of the accented Spanish letters: the capital's
// second byte is the small letter's minus 0x20.
bool isSpanishSmall(unsigned char second) {
  switch (second) {
    case 0xA1:  // á
    case 0xA9:  // é
    case 0xAD:  // í
    case 0xB3:  // ó
    case 0xBA:  // ú
    case 0xB1:  // ñ
    case 0xBC:  // ü
      return true;
  }
  return false;
}

bool isSpanishCapital(unsigned char second) {
  return isSpanishSmall(static_cast<unsigned char>(second + 0x20));
}

enum class Case { Upper, Lower };

std::string convertCase(std::string_view text, Case to) {
  std::string result(text);
  for (std::size_t i = 0; i < result.size(); ++i) {
    auto c = static_cast<unsigned char>(result[i]);
    if (c < 0x80) {
      if (to == Case::Upper && c >= 'a' && c <= 'z') result[i] = static_cast<char>(c - 0x20);
      if (to == Case::Lower && c >= 'A' && c <= 'Z') result[i] = static_cast<char>(c + 0x20);
      continue;
    }
    if (c != 0xC3 || i + 1 >= result.size()) continue;
    auto second = static_cast<unsigned char>(result[i + 1]);
    if (to == Case::Upper && isSpanishSmall(second)) result[i + 1] = static_cast<char>(second - 0x20);
    if (to == Case::Lower && isSpanishCapital(second)) result[i + 1] = static_cast<char>(second + 0x20);
    ++i;
  }
  return result;
}

}  // namespace

std::size_t textLength(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t offset = 0; offset < text.size(); ++count)
    offset += sequenceLength(static_cast<unsigned char>(text[offset]));
  return count;
}

bool isStorableText(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    auto lead = static_cast<unsigned char>(text[i]);
    if (lead == 0) return false;
    if (lead < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    // The first continuation byte's range rules out overlong forms,
    // surrogates and code points beyond U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (text.size() - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return false;
    }
    i += length;
  }
  return true;
}

namespace {

// Windows Latin-1's characters at 0x80 .. 0x9F; 0 where it defines none.
constexpr char32_t kWindowsLatin1High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

bool isControl(unsigned char c) { return (c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F; }

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::optional<std::string> textFromOutside(std::string_view bytes) {
  for (char c : bytes)
    if (isControl(static_cast<unsigned char>(c))) return std::nullopt;
  if (isStorableText(bytes)) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    char32_t code = byte;
    if (byte >= 0x80 && byte < 0xA0) {
      code = kWindowsLatin1High[byte - 0x80];
      if (code == 0) return std::nullopt;
    }
    appendUtf8(out, code);
  }
  return out;
}

std::string_view clip(std::string_view text) {
  auto end = text.find_last_not_of(' ');
  if (end == std::string_view::npos) return text.substr(0, 0);
  return text.substr(0, end + 1);
}

std::string_view leftTrim(std::string_view text) {
  auto start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return text.substr(text.size());
  return text.substr(start);
}

std::string_view trim(std::string_view text) { return clip(leftTrim(text)); }

std::string_view clipTo(std::string_view text, std::size_t width) {
  return text.substr(0, byteOffset(text, width));
}

std::string pad(std::string_view text, std::size_t width) {
  std::string result(clipTo(text, width));
  result.append(width - textLength(result), ' ');
  return result;
}

std::string padLeft(std::string_view text, std::size_t width) {
  std::string_view kept = clipTo(text, width);
  std::string result(width - textLength(kept), ' ');
  result.append(kept);
  return result;
}

std::string_view substring(std::string_view text, std::size_t start, std::size_t length) {
  if (start == 0 || length == 0) return text.substr(0, 0);
  std::size_t from = byteOffset(text, start - 1);
  std::string_view rest = text.substr(from);
  return rest.substr(0, byteOffset(rest, length));
}

std::string upper(std::string_view text) { return convertCase(text, Case::Upper); }

std::string lower(std::string_view text) { return convertCase(text, Case::Lower); }

int compareText(std::string_view a, std::string_view b) {
  int order = clip(a).compare(clip(b));
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

bool equalText(std::string_view a, std::string_view b) { return clip(a) == clip(b); }

namespace {

// The bytes of a text one by one as upper() writes them, without making the
// upper-case copy: names are compared this way for every control of every
// window that opens.
class UpperCaseBytes {
public:
  explicit UpperCaseBytes(std::string_view text) : text_(text) {}

  unsigned char next() {
    const auto c = static_cast<unsigned char>(text_[at_]);
    ++at_;
    if (std::exchange(pairSecond_, false))
      return isSpanishSmall(c) ? static_cast<unsigned char>(c - 0x20) : c;
    if (c < 0x80)
      return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 0x20) : c;
    pairSecond_ = c == 0xC3 && at_ < text_.size();
    return c;
  }

private:
  std::string_view text_;
  std::size_t at_ = 0;
  bool pairSecond_ = false;
};

}  // namespace

bool equalTextNoCase(std::string_view a, std::string_view b) {
  a = clip(a);
  b = clip(b);
  // Changing case keeps every byte's place, so texts of other lengths differ.
  if (a.size() != b.size())
    return false;
  UpperCaseBytes left(a);
  UpperCaseBytes right(b);
  for (std::size_t i = 0; i < a.size(); ++i)
    if (left.next() != right.next())
      return false;
  return true;
}

}  // namespace kantova::runtime
