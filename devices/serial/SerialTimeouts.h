#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::devices {

/// With `read` set, the port's time-outs as a time-out text; otherwise sets
/// them from `text` and returns the clipped text. "" when the handle is not
/// an open port or file.
std::string Serial_Timeouts(runtime::Long handle, runtime::Byte read, std::string_view text);

}  // namespace kantova::devices
