#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::clients {

/// How a line of a client text file names its client. A line holds a client
/// number, or an old code, and perhaps more after it: "15;Pérez" as a CSV
/// file exports it, "15.0", "  15". Blank lines name no client: read as they
/// stand they would be client 0, or the client whose old code is empty.
struct ClientTextLine {
  /// The client number at the start of the line, after its leading blanks:
  /// its digits up to the first character that is not one ("15;x" is 15,
  /// "15.7" is 15). A line that does not start with a digit, or whose
  /// number does not fit a client number, names client 0, which no client
  /// has. Nothing for a blank line.
  static std::optional<runtime::Long> number(std::string_view line);
  /// The old code: the line's first 14 characters as they stand (an old code
  /// may begin with blanks). Nothing for a blank line.
  static std::optional<std::string> oldCode(std::string_view line);

  /// The characters of an old code a line gives.
  static constexpr std::size_t kOldCodeWidth = 14;
};

}  // namespace kantova::clients
