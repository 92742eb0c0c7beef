#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::devices {

/// A port's five time-outs in milliseconds, in the order the time-out text
/// lists them.
struct PortTimeouts {
  runtime::ULong readInterval = 0;
  runtime::ULong readMultiplier = 0;
  runtime::ULong readConstant = 0;
  runtime::ULong writeMultiplier = 0;
  runtime::ULong writeConstant = 0;

  bool operator==(const PortTimeouts&) const = default;
};

/// The longest time-out text that is read; the rest is ignored.
inline constexpr std::size_t kTimeoutTextLimit = 63;

/// The time-out text clipped of trailing spaces and cut to its limit.
std::string clipTimeoutText(std::string_view text);

/// Reads a time-out text of up to five comma-separated numbers. A text
/// without a comma sets nothing (all five 0), and the reading stops at the
/// first middle field that has no comma after it or is empty, leaving the
/// rest 0; the fifth field is whatever follows the fourth comma.
PortTimeouts parseTimeoutText(std::string_view text);

/// "1,2,3,4,5" for the values in order.
std::string formatTimeoutText(const PortTimeouts& timeouts);

}  // namespace kantova::devices
