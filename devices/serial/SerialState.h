#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::devices {

/// The time-outs a port gets whenever its state is set.
inline constexpr std::string_view kDefaultTimeoutText = "100,150,150,250,250";

/// With `read` set, the port's state as a mode text ("" when it cannot be
/// read). Otherwise applies the mode text: a text that is not one returns ""
/// and changes nothing; else the time-outs become the defaults, the state is
/// applied and the (limited) text is returned.
std::string Serial_State(runtime::Long handle, runtime::Byte read, std::string_view text);

}  // namespace kantova::devices
