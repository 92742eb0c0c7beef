#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::clients {

/// How a line of a client text file names its client. A line holds a client
/// number, or an old code, and perhaps more after it: "15;Pérez" as a CSV
/// file exports it, "  15". Blank lines name no client: read as they stand
/// they would be client 0, or the client whose old code is empty.
struct ClientTextLine {
  /// The client number a line holds: a whole number, blanks around it, alone
  /// on the line or the first field of a CSV line ("15;x" is 15). Nothing
  /// for a blank line, and nothing for a line that holds no whole number
  /// ("15.7", "1e2", "107abc", "abc") or one that does not fit a client
  /// number: such a line names no client, and marks nobody.
  static std::optional<runtime::Long> number(std::string_view line);

  /// What separates a CSV line's fields, as the suite's exports write them.
  static constexpr char kFieldSeparator = ';';
  /// The old code: the line's first 14 characters as they stand (an old code
  /// may begin with blanks). Nothing for a blank line.
  static std::optional<std::string> oldCode(std::string_view line);

  /// The characters of an old code a line gives.
  static constexpr std::size_t kOldCodeWidth = 14;
};

}  // namespace kantova::clients
