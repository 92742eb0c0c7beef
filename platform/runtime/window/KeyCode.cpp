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
    return 0;
  }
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
  if (base == MouseLeft2)
    return modifiers == 0 ? base : 0;
  return base | modifiers;
}

std::string name(int code) {
  if (code == MouseLeft2)
    return "MouseLeft2";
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
