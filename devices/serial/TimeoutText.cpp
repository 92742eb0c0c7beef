/*
 * Converts between a comma-separated time-out text and the five numbers it stands for. Parsing
 * clips the text first, then walks from comma to comma and fills an array that starts at 0, so the
 * fields it doesn't reach stay 0; formatting writes the numbers back in the same order.
 */
#include "devices/serial/TimeoutText.h"

#include <cctype>

namespace kantova::devices {
namespace {

// A field's digits, with any separators or signs around them dropped; a field
// without digits reads as 0. Values beyond 32 bits keep saturating.
runtime::ULong fieldValue(std::string_view field) {
  std::uint64_t value = 0;
  for (char c : field) {
    if (!std::isdigit(static_cast<unsigned char>(c)))
      continue;
    // The value is capped at 32 bits after each digit, so this step can't overflow the 64-bit
    // variable however long the field is.
    value = value * 10 + static_cast<unsigned>(c - '0');
    if (value > 0xFFFFFFFFull)
      value = 0xFFFFFFFFull;
  }
  return static_cast<runtime::ULong>(value);
}

}  // namespace

std::string clipTimeoutText(std::string_view text) {
  std::size_t end = text.find_last_not_of(' ');
  std::string clipped(end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1));
  if (clipped.size() > kTimeoutTextLimit)
    clipped.resize(kTimeoutTextLimit);
  return clipped;
}

PortTimeouts parseTimeoutText(std::string_view text) {
  const std::string clipped = clipTimeoutText(text);
  const std::string_view rest(clipped);
  PortTimeouts result;
  std::size_t comma = rest.find(',');
  if (comma == std::string_view::npos)
    return result;
  runtime::ULong values[5] = {fieldValue(rest.substr(0, comma)), 0, 0, 0, 0};
  std::size_t field = 1;
  for (; field < 4; ++field) {
    std::size_t next = rest.find(',', comma + 1);
    // For "100,20" no comma follows the 20, so just the first field is kept and the result is
    // 100,0,0,0,0.
    if (next == std::string_view::npos || next == comma + 1)
      break;
    values[field] = fieldValue(rest.substr(comma + 1, next - comma - 1));
    comma = next;
  }
  // Reached with four fields read; the fifth takes in further commas, so a tail of "5,6" loses its
  // comma and reads as 56.
  if (field == 4 && comma + 1 < rest.size())
    values[4] = fieldValue(rest.substr(comma + 1));
  result.readInterval = values[0];
  result.readMultiplier = values[1];
  result.readConstant = values[2];
  result.writeMultiplier = values[3];
  result.writeConstant = values[4];
  return result;
}

std::string formatTimeoutText(const PortTimeouts& t) {
  return std::to_string(t.readInterval) + "," + std::to_string(t.readMultiplier) + "," +
         std::to_string(t.readConstant) + "," + std::to_string(t.writeMultiplier) + "," +
         std::to_string(t.writeConstant);
}

}  // namespace kantova::devices
