#include "devices/serial/SerialErrorText.h"

#include <cerrno>

#include "platform/runtime/base/SystemReason.h"

namespace kantova::devices {

std::string Serial_ErrorText(runtime::Long code, runtime::Byte lastError) {
  int number = lastError != 0 ? errno : code;
  // In this system's words: a person reads it after "Error:".
  std::string message = runtime::systemReason(number);
  if (message.size() > 259)
    message.resize(259);
  return message;
}

}  // namespace kantova::devices
