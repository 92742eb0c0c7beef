#include "devices/serial/SerialErrorText.h"

#include <cerrno>
#include <cstring>

namespace kantova::devices {

std::string Serial_ErrorText(runtime::Long code, runtime::Byte lastError) {
  int number = lastError != 0 ? errno : code;
  char buffer[260] = {};
  // The GNU strerror_r returns the text, which may or may not be in `buffer`.
  const char* text = ::strerror_r(number, buffer, sizeof buffer);
  std::string message = text != nullptr ? text : "";
  if (message.size() > 259)
    message.resize(259);
  return message;
}

}  // namespace kantova::devices
