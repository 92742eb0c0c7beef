#pragma once

#include <string>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::devices {

/// The system's message for an error number, or for the calling thread's
/// last error when `lastError` is set; at most 259 characters, "" for none.
std::string Serial_ErrorText(runtime::Long code, runtime::Byte lastError);

}  // namespace kantova::devices
