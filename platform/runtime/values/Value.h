#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/runtime/values/Decimal.h"

namespace kantova::runtime {

/// The runtime's loosely typed value, as expressions, controls and record
/// fields pass it around: a text or a number. Numbers are exact decimals; a
/// double that no decimal can hold (not-a-number, infinities, magnitudes beyond
/// 38 digits) is kept as a REAL.
class Value {
public:
  enum class Kind { Text, Number, Real };

  /// The empty text.
  Value() = default;
  Value(std::string text) : text_(std::move(text)) {}
  Value(std::string_view text) : text_(text) {}
  Value(const char* text) : text_(text) {}
  Value(int number) : kind_(Kind::Number), number_(number) {}
  Value(long number) : kind_(Kind::Number), number_(number) {}
  Value(long long number) : kind_(Kind::Number), number_(number) {}
  Value(unsigned number) : kind_(Kind::Number), number_(static_cast<long long>(number)) {}
  Value(unsigned long number) : kind_(Kind::Number), number_(Decimal::fromScaled(number, 0)) {}
  Value(unsigned long long number) : kind_(Kind::Number), number_(Decimal::fromScaled(number, 0)) {}
  Value(const Decimal& number) : kind_(Kind::Number), number_(number) {}
  /// A double becomes the shortest decimal that reads back as it (0.1 is 0.1).
  Value(double number);
  Value(bool) = delete;  // Say 1 or 0: the runtime has no boolean type.

  Kind kind() const { return kind_; }
  bool isText() const { return kind_ == Kind::Text; }
  /// A number of either kind.
  bool isNumber() const { return kind_ != Kind::Text; }

  /// True for a number, or a text that is one number apart from surrounding
  /// blanks (the runtime's NUMERIC()).
  bool isNumeric() const;

  /// A text as it is; a number in plain form ("12.5", "-3"); a REAL in its
  /// shortest form.
  std::string toText() const;
  /// A number exactly; a text by the runtime's conversion (numeric prefix,
  /// otherwise 0). A REAL that no decimal holds gives 0; a text whose number
  /// has more than 38 digits throws DecimalOverflow.
  Decimal toDecimal() const;
  /// As toDecimal(), cut toward zero to a whole number (saturating at 64 bits).
  std::int64_t toInt64() const;
  /// True when the value, cut toward zero to a whole number, lies within
  /// [lowest, highest]: whether a whole-number variable or field holds it
  /// without losing its high-order digits. False for a text that is no
  /// number; a blank text is 0.
  bool wholeWithin(long long lowest, long long highest) const;
  /// As toInt64(), then assigned to a LONG (low-order 32 bits kept).
  std::int32_t toLong() const;
  double toReal() const;
  /// The runtime's truth of a condition: a number is true when not zero, a
  /// text when it is not blank.
  bool isTrue() const;

  /// The runtime's comparison: numeric when both are numeric (numbers or
  /// numeric texts), otherwise the texts compared ignoring trailing blanks.
  /// Returns <0, 0 or >0.
  int compare(const Value& other) const;

  friend bool operator==(const Value& a, const Value& b) { return a.compare(b) == 0; }
  friend bool operator<(const Value& a, const Value& b) { return a.compare(b) < 0; }
  friend bool operator>(const Value& a, const Value& b) { return a.compare(b) > 0; }
  friend bool operator<=(const Value& a, const Value& b) { return a.compare(b) <= 0; }
  friend bool operator>=(const Value& a, const Value& b) { return a.compare(b) >= 0; }

private:
  Kind kind_ = Kind::Text;
  std::string text_;
  Decimal number_;
  double real_ = 0;
};

}  // namespace kantova::runtime
