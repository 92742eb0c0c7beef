#include "clients/selection/ClientTextLine.h"

#include <limits>

#include "platform/runtime/values/Text.h"

namespace kantova::clients {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

bool blankLine(std::string_view line) {
  for (char c : line)
    if (!isBlank(c))
      return false;
  return true;
}

}  // namespace

std::optional<runtime::Long> ClientTextLine::number(std::string_view line) {
  if (blankLine(line))
    return std::nullopt;
  std::size_t at = 0;
  while (at < line.size() && isBlank(line[at]))
    ++at;
  bool negative = false;
  if (at < line.size() && (line[at] == '-' || line[at] == '+')) {
    negative = line[at] == '-';
    ++at;
  }
  const std::size_t digits = at;
  long long value = 0;
  constexpr long long kLargest = std::numeric_limits<runtime::Long>::max();
  for (; at < line.size() && line[at] >= '0' && line[at] <= '9'; ++at) {
    value = value * 10 + (line[at] - '0');
    // A number no client can have is no client at all, never a number cut
    // down to one that exists.
    if (value > kLargest)
      return std::nullopt;
  }
  if (at == digits)
    return std::nullopt;
  while (at < line.size() && isBlank(line[at]))
    ++at;
  // The number is the whole line, or the first field of a CSV line. "1.101",
  // "1e2", "106.9" or "107abc" are not a client number: reading their
  // leading digits would mark a client the file does not name.
  if (at < line.size() && line[at] != kFieldSeparator)
    return std::nullopt;
  return static_cast<runtime::Long>(negative ? -value : value);
}

std::optional<std::string> ClientTextLine::oldCode(std::string_view line) {
  if (blankLine(line))
    return std::nullopt;
  return std::string(runtime::clipTo(line, kOldCodeWidth));
}

}  // namespace kantova::clients
