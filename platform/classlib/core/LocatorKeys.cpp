#include "platform/classlib/core/LocatorKeys.h"

#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/KeyCode.h"

namespace kantova::classlib {

namespace keys = runtime::keys;

std::string locatorCharacter(int key) {
  bool letter = key >= 'A' && key <= 'Z';
  bool digit = key >= '0' && key <= '9';
  if (letter || digit || key == ' ') return std::string(1, static_cast<char>(key));
  return runtime::upper(keys::characterText(key));
}

bool typeOnto(std::string& typed, int key) {
  if (key == keys::Backspace) {
    if (typed.empty()) return false;
    // The last character, however many bytes it takes.
    while (typed.size() > 1 && (static_cast<unsigned char>(typed.back()) & 0xC0) == 0x80)
      typed.pop_back();
    typed.pop_back();
    return true;
  }
  std::string character = locatorCharacter(key);
  typed += character;
  return !character.empty();
}

void alertLocatorKeys(runtime::Control& list) {
  for (int key = 'A'; key <= 'Z'; ++key) list.alert(key);
  for (int key = '0'; key <= '9'; ++key) list.alert(key);
  list.alert(keys::Space);
  list.alert(keys::Backspace);
  list.alert(keys::Character);
}

}  // namespace kantova::classlib
