#include "platform/runtime/window/KeyCode.h"

#include <array>
#include <cctype>
#include <charconv>
#include <strings.h>

namespace kantova::runtime::keys {

namespace {

struct NamedKey {
  const char* name;
  int code;
};

// Names accepted for keys without a single-character name. The first name of
// a code is the one name() gives back.
constexpr std::array namedKeys{
    NamedKey{"Enter", Enter},         NamedKey{"Return", Enter},
    NamedKey{"Tab", Tab},             NamedKey{"Esc", Escape},
    NamedKey{"Escape", Escape},       NamedKey{"Space", Space},
    NamedKey{"Backspace", Backspace}, NamedKey{"PgUp", PageUp},
    NamedKey{"PageUp", PageUp},       NamedKey{"PgDn", PageDown},
    NamedKey{"PageDown", PageDown},   NamedKey{"End", End},
    NamedKey{"Home", Home},           NamedKey{"Left", Left},
    NamedKey{"Up", Up},               NamedKey{"Right", Right},
    NamedKey{"Down", Down},           NamedKey{"Insert", Insert},
    NamedKey{"Ins", Insert},          NamedKey{"Delete", Delete},
    NamedKey{"Del", Delete},          NamedKey{"MouseLeft", MouseLeft},
    NamedKey{"MouseRight", MouseRight}, NamedKey{"MouseCenter", MouseCenter},
    NamedKey{"MouseLeft2", MouseLeft2}, NamedKey{"ShiftKey", 16},
    NamedKey{"Quote", 222},
};

// The code point of a text that is one character in UTF-8; 0 otherwise.
char32_t onlyCharacter(std::string_view text) {
  if (text.empty()) return 0;
  const auto first = static_cast<unsigned char>(text[0]);
  std::size_t length = first < 0x80             ? 1
                       : (first & 0xE0) == 0xC0 ? 2
                       : (first & 0xF0) == 0xE0 ? 3
                       : (first & 0xF8) == 0xF0 ? 4
                                                : 0;
  if (length == 0 || text.size() != length) return 0;
  char32_t c = length == 1 ? first : first & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return 0;
    c = (c << 6) | (next & 0x3F);
  }
  return c;
}

bool same(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

int baseKey(std::string_view name) {
  for (const auto& key : namedKeys)
    if (same(name, key.name))
      return key.code;
  if (name.size() == 1) {
    auto c = static_cast<unsigned char>(name[0]);
    if (std::isalnum(c))
      return std::toupper(c);
    return std::isgraph(c) ? character(c) : 0;
  }
  if (char32_t c = onlyCharacter(name); c >= 0xA0) return character(c);
  if ((name[0] == 'F' || name[0] == 'f') && name.size() <= 3) {
    int n = 0;
    auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
    if (error == std::errc() && end == name.data() + name.size() && n >= 1 && n <= 24)
      return F1 + n - 1;
  }
  return 0;
}

}  // namespace

int parse(std::string_view name) {
  int modifiers = 0;
  while (true) {
    auto plus = name.find('+');
    // A trailing "+" alone is the plus key, which has no code here.
    if (plus == std::string_view::npos || plus + 1 == name.size())
      break;
    auto part = name.substr(0, plus);
    if (same(part, "Ctrl") || same(part, "Control"))
      modifiers |= Ctrl;
    else if (same(part, "Shift"))
      modifiers |= Shift;
    else if (same(part, "Alt"))
      modifiers |= Alt;
    else
      return 0;
    name.remove_prefix(plus + 1);
  }
  int base = baseKey(name);
  if (base == 0)
    return 0;
  if (isCharacter(base)) return modifiers == 0 ? base : 0;
  if (base == MouseLeft2)
    return modifiers == 0 ? base : 0;
  return base | modifiers;
}

std::string characterText(int code) {
  if (!isCharacter(code)) return {};
  const auto c = static_cast<char32_t>(code - Character);
  std::string text;
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
  return text;
}

bool alertedAmong(const std::vector<int>& alerts, int key) {
  for (int alerted : alerts)
    if (alerted == key || (alerted == Character && isCharacter(key))) return true;
  return false;
}

std::string name(int code) {
  if (code == MouseLeft2)
    return "MouseLeft2";
  if (isCharacter(code)) return characterText(code);
  std::string text;
  if (code & Ctrl)
    text += "Ctrl+";
  if (code & Shift)
    text += "Shift+";
  if (code & Alt)
    text += "Alt+";
  int base = code & 0xFF;
  for (const auto& key : namedKeys)
    if (key.code == base)
      return text + key.name;
  if (base >= F1 && base < F1 + 24)
    return text + "F" + std::to_string(base - F1 + 1);
  if (std::isalnum(base))
    return text + static_cast<char>(base);
  return text + "#" + std::to_string(base);
}

}  // namespace kantova::runtime::keys
