#pragma once

#include <string>

namespace kantova::runtime {
class Control;
}

namespace kantova::classlib {

/// What a key typed on a list gives a locator, in UTF-8: a letter in upper
/// case (the runtime reports letter keys so, and an accented letter or ñ is
/// written so too), a digit, a blank or any other character typed (a comma,
/// a hyphen); empty for any other key, including keys pressed with Ctrl or
/// Alt.
std::string locatorCharacter(int key);

/// Adds what a key typed on a list gives to `typed`, or takes its last
/// character off for the backspace. False when the key changes nothing.
bool typeOnto(std::string& typed, int key);

/// Alerts on a list the keys a locator takes as a person types over it:
/// letters, digits, the blank, the backspace and every other character.
void alertLocatorKeys(runtime::Control& list);

}  // namespace kantova::classlib
