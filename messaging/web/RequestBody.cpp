/*
 * Builds a form body by appending pieces in call order. A value is clipped, converted to Latin-1
 * if the body asks for it, and percent-encoded; a literal is appended raw, and a secret takes the
 * value path before both its spellings go to the mask. Field names and separators must therefore
 * come in as literals, since the value path would encode their "&" and "=".
 */
#include "messaging/web/RequestBody.h"

#include "platform/runtime/base/SecretMask.h"
#include "platform/runtime/values/Text.h"

namespace kantova::messaging {

namespace {

bool unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

// The length of the UTF-8 sequence a lead byte starts, 0 for a byte that
// cannot start one.
std::size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

}  // namespace

std::string toLatin1(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = sequenceLength(lead);
    if (length == 0 || i + length > utf8.size()) {
      out += '?';
      ++i;
      continue;
    }
    // The shift leaves the lead byte's payload bits: 0x1F, 0x0F or 0x07 for a sequence of 2, 3 or
    // 4 bytes. For "ó", C3 gives 3 and B3 adds 0x33, so the code is (3 << 6) | 0x33 = F3.
    unsigned long code = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = true;
    for (std::size_t k = 1; k < length; ++k) {
      const auto c = static_cast<unsigned char>(utf8[i + k]);
      if ((c & 0xC0) != 0x80) valid = false;
      code = (code << 6) | (c & 0x3F);
    }
    if (!valid) {
      out += '?';
      // Only one byte is skipped, so a good character right after a broken lead still converts: C3
      // 41 gives "?A".
      ++i;
      continue;
    }
    out += code <= 0xFF ? static_cast<char>(code) : '?';
    i += length;
  }
  return out;
}

std::string percentEncode(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size() * 3);
  for (const char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    if (unreserved(c)) {
      out += ch;
      continue;
    }
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 0x0F];
  }
  return out;
}

RequestBody& RequestBody::literal(std::string_view text) {
  text_ += text;
  return *this;
}

RequestBody& RequestBody::value(std::string_view text) {
  const std::string_view clipped = runtime::clip(text);
  const std::string encoded =
      percentEncode(encoding_ == BodyEncoding::Latin1 ? toLatin1(clipped) : std::string(clipped));
  text_ += encoded;
  return *this;
}

RequestBody& RequestBody::secret(std::string_view text) {
  // An offset stays valid when appending reallocates the text; what lies after it is just this
  // secret in encoded form.
  const std::size_t before = text_.size();
  value(text);
  runtime::SecretMask::add(runtime::clip(text));
  runtime::SecretMask::add(std::string_view(text_).substr(before));
  return *this;
}

}  // namespace kantova::messaging
