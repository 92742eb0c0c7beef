/*
 * Reads a port's line settings as a mode text, or takes the settings in force, lays a mode text
 * over them and applies the result at once.
 */
#include "devices/serial/SerialState.h"

#include <termios.h>

#include <algorithm>
#include <cstring>

#include "devices/serial/ModeText.h"
#include "devices/serial/SerialTimeouts.h"

namespace kantova::devices {

std::string Serial_State(runtime::Long handle, runtime::Byte read, std::string_view text) {
  termios settings;
  std::memset(&settings, 0, sizeof settings);
  if (read != 0) {
    if (::tcgetattr(handle, &settings) != 0)
      return {};
    return modeTextFromTermios(settings);
  }
  std::string_view limited = text.substr(0, std::min(text.size(), kModeTextLimit));
  ::tcgetattr(handle, &settings);
  // A refused text leaves here with just the local copy touched, before the time-outs or the port
  // change.
  if (!modeTextToTermios(limited, settings))
    return {};
  Serial_Timeouts(handle, 0, kDefaultTimeoutText);
  ::tcsetattr(handle, TCSANOW, &settings);
  return std::string(limited);
}

}  // namespace kantova::devices
