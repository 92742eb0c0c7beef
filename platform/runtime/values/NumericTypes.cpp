#include "platform/runtime/values/NumericTypes.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "platform/runtime/values/AsciiDigit.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Text.h"

namespace kantova::runtime {
namespace {

// Keeps the low-order bits of a value, as the runtime's assignment to a
// narrower integer does. Unsigned arithmetic makes the wrap well defined.
template <typename T>
T lowOrderBits(std::int64_t value) {
  return static_cast<T>(static_cast<std::uint64_t>(value));
}

}  // namespace

Byte toByte(std::int64_t value) { return lowOrderBits<Byte>(value); }
Short toShort(std::int64_t value) { return lowOrderBits<Short>(value); }
UShort toUShort(std::int64_t value) { return lowOrderBits<UShort>(value); }
Long toLong(std::int64_t value) { return lowOrderBits<Long>(value); }
ULong toULong(std::int64_t value) { return lowOrderBits<ULong>(value); }

std::size_t numericPrefixLength(std::string_view text, std::size_t* start) {
  std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) begin = text.size();
  if (start) *start = begin;
  std::size_t i = begin;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && isAsciiDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isAsciiDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  // A bare trailing point belongs to the number ("3." reads as 3).
  return i - begin;
}

bool isNumericText(std::string_view text) {
  std::size_t start = 0;
  std::size_t length = numericPrefixLength(text, &start);
  if (length == 0) return false;
  return clip(text.substr(start + length)).empty();
}

std::int64_t integerFromText(std::string_view text) {
  try {
    return Decimal::fromText(text).toInt64();
  } catch (const DecimalOverflow&) {
    std::size_t start = 0;
    numericPrefixLength(text, &start);
    bool negative = start < text.size() && text[start] == '-';
    return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
  }
}

Real realFromText(std::string_view text) {
  std::size_t start = 0;
  std::size_t length = numericPrefixLength(text, &start);
  if (length == 0) return 0;
  std::string_view number = text.substr(start, length);
  if (number.front() == '+') number.remove_prefix(1);
  double value = 0;
  std::from_chars(number.data(), number.data() + number.size(), value);
  return value;
}

std::int64_t integerFromReal(Real value) {
  if (std::isnan(value)) return 0;
  constexpr double kLimit = 9223372036854775807.0;
  if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
  if (value <= -kLimit) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(value);
}

}  // namespace kantova::runtime
