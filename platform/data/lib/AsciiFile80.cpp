#include "platform/data/lib/AsciiFile80.h"

#include <optional>

#include "platform/data/lib/Globals.h"
#include "platform/runtime/values/Text.h"

namespace kantova::data {

thread_local AsciiFile80 ARCHIVOASCII80;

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
  return 0;
}

runtime::Byte AsciiFile80::next() {
  LINE.clear();
  unreadable_ = false;
  if (!in_.is_open()) return 1;
  std::string line;
  if (!std::getline(in_, line)) return 1;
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
}

}  // namespace kantova::data
