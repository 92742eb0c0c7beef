#include "platform/data/lib/AsciiFile80.h"

#include <iterator>
#include <optional>

#include "platform/data/lib/Globals.h"
#include "platform/runtime/values/Text.h"

namespace kantova::data {

thread_local AsciiFile80 ARCHIVOASCII80;

namespace {

void appendUtf8Of(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// UTF-16 text (after its byte-order mark) as UTF-8. A unit that is no
// character (half of a surrogate pair, an odd last byte) becomes a NUL, so
// that its line is read as unreadable and the others as written.
std::string utf8FromUtf16(std::string_view bytes, bool bigEndian) {
  std::string out;
  out.reserve(bytes.size());
  auto unit = [&](std::size_t at) {
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    return static_cast<char32_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
  };
  std::size_t at = 0;
  for (; at + 1 < bytes.size(); at += 2) {
    const char32_t code = unit(at);
    if (code >= 0xD800 && code < 0xDC00 && at + 3 < bytes.size()) {
      const char32_t low = unit(at + 2);
      if (low >= 0xDC00 && low < 0xE000) {
        appendUtf8Of(out, 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00));
        at += 2;
        continue;
      }
    }
    appendUtf8Of(out, code >= 0xD800 && code < 0xE000 ? 0 : code);
  }
  if (at < bytes.size()) out += '\0';
  return out;
}

}  // namespace

runtime::Byte AsciiFile80::open() {
  close();
  const std::string name(runtime::clip(GLO.ARCHIVOASCII.get()));
  in_.open(name, std::ios::binary);
  if (!in_) {
    error_ = "No se pudo abrir el archivo " + name + ".";
    return 1;
  }
  error_.clear();
  first_ = true;
  declaredUtf8_ = false;
  unreadable_ = false;
  // A UTF-16 file is decoded whole; its lines are then UTF-8.
  char mark[2] = {};
  in_.read(mark, 2);
  const bool little = in_ && mark[0] == '\xFF' && mark[1] == '\xFE';
  const bool big = in_ && mark[0] == '\xFE' && mark[1] == '\xFF';
  if (little || big) {
    const std::string bytes((std::istreambuf_iterator<char>(in_)), std::istreambuf_iterator<char>());
    decoded_.str(utf8FromUtf16(bytes, big));
    decoded_.clear();
    utf16_ = true;
    declaredUtf8_ = true;
    first_ = false;
    return 0;
  }
  in_.clear();
  in_.seekg(0);
  return 0;
}

std::istream& AsciiFile80::source() {
  if (utf16_) return decoded_;
  return in_;
}

runtime::Byte AsciiFile80::next() {
  LINE.clear();
  unreadable_ = false;
  if (!in_.is_open()) return 1;
  std::string line;
  if (!std::getline(source(), line)) return 1;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (first_ && line.starts_with("\xEF\xBB\xBF")) {
    line.erase(0, 3);
    declaredUtf8_ = true;
  }
  first_ = false;
  std::optional<std::string> text = runtime::textFromOutside(line);
  if (!text || (declaredUtf8_ && *text != line)) {
    unreadable_ = true;
    return 0;
  }
  LINE = std::string(runtime::clipTo(*text, kWidth));
  return 0;
}

void AsciiFile80::close() {
  if (in_.is_open()) in_.close();
  in_.clear();
  decoded_.str({});
  decoded_.clear();
  utf16_ = false;
}

}  // namespace kantova::data
