#include "platform/runtime/values/Value.h"

#include <charconv>
#include <cmath>

#include "platform/runtime/values/NumericTypes.h"
#include "platform/runtime/values/Text.h"

namespace kantova::runtime {

Value::Value(double number) : kind_(Kind::Number) {
  if (auto exact = Decimal::fromDouble(number)) {
    number_ = *exact;
    return;
  }
  kind_ = Kind::Real;
  real_ = number;
}

bool Value::isNumeric() const {
  switch (kind_) {
    case Kind::Text:
      return isNumericText(text_);
    case Kind::Number:
    case Kind::Real:
      return true;
  }
  return false;
}

std::string Value::toText() const {
  switch (kind_) {
    case Kind::Text:
      return text_;
    case Kind::Number:
      return number_.toText();
    case Kind::Real: {
      char buffer[64];
      auto result = std::to_chars(buffer, buffer + sizeof buffer, real_);
      return std::string(buffer, result.ptr);
    }
  }
  return {};
}

Decimal Value::toDecimal() const {
  switch (kind_) {
    case Kind::Text:
      return Decimal::fromText(text_);
    case Kind::Number:
      return number_;
    case Kind::Real:
      return Decimal();
  }
  return {};
}

bool Value::wholeWithin(long long lowest, long long highest) const {
  if (kind_ == Kind::Real) {
    double whole = std::trunc(real_);
    return std::isfinite(whole) && whole >= static_cast<double>(lowest) && whole <= static_cast<double>(highest);
  }
  // A text that is no number ("abc", "12a34") is not held: the conversion
  // would read it as 0 or as its leading digits. A blank text is 0.
  if (kind_ == Kind::Text && !trim(text_).empty() && !isNumericText(text_))
    return false;
  try {
    Decimal whole = toDecimal().truncated(0);
    return whole >= Decimal(lowest) && whole <= Decimal(highest);
  } catch (const DecimalOverflow&) {
    return false;
  }
}

std::int64_t Value::toInt64() const {
  switch (kind_) {
    case Kind::Text:
      return integerFromText(text_);
    case Kind::Number:
      return number_.toInt64();
    case Kind::Real:
      return integerFromReal(real_);
  }
  return 0;
}

std::int32_t Value::toLong() const { return runtime::toLong(toInt64()); }

double Value::toReal() const {
  switch (kind_) {
    case Kind::Text:
      return realFromText(text_);
    case Kind::Number:
      return number_.toDouble();
    case Kind::Real:
      return real_;
  }
  return 0;
}

bool Value::isTrue() const {
  switch (kind_) {
    case Kind::Text:
      return !clip(text_).empty();
    case Kind::Number:
      return !number_.isZero();
    case Kind::Real:
      return real_ != 0;
  }
  return false;
}

int Value::compare(const Value& other) const {
  if (!isNumeric() || !other.isNumeric()) return compareText(toText(), other.toText());
  if (kind_ == Kind::Real || other.kind_ == Kind::Real) {
    double a = toReal();
    double b = other.toReal();
    return a < b ? -1 : (a > b ? 1 : 0);
  }
  try {
    auto order = toDecimal() <=> other.toDecimal();
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
  } catch (const DecimalOverflow&) {
    // A numeric text too long for a decimal still compares, as a REAL.
    double a = toReal();
    double b = other.toReal();
    return a < b ? -1 : (a > b ? 1 : 0);
  }
}

}  // namespace kantova::runtime
