#include "platform/runtime/values/Decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/runtime/values/AsciiDigit.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
namespace {

using U128 = unsigned __int128;

constexpr int kMaxDigits = 38;

constexpr U128 pow10(int n) {
  U128 result = 1;
  for (int i = 0; i < n; ++i) result *= 10;
  return result;
}

// Largest coefficient held: 38 nines. Keeping below 10^38 leaves headroom in
// the 128-bit integer for one more addition before the check.
constexpr U128 kLimit = pow10(kMaxDigits);

U128 magnitude(__int128 value) {
  return value < 0 ? U128(0) - static_cast<U128>(value) : static_cast<U128>(value);
}

__int128 withSign(U128 value, bool negative) {
  auto signedValue = static_cast<__int128>(value);
  return negative ? -signedValue : signedValue;
}

// An unsigned 256-bit integer, enough for the exact product of two
// coefficients and for the numerator of a division before it is rounded.
struct U256 {
  U128 hi = 0;
  U128 lo = 0;

  static U256 multiply(U128 a, U128 b) {
    constexpr U128 kMask = ~std::uint64_t{0};
    U128 a0 = a & kMask, a1 = a >> 64, b0 = b & kMask, b1 = b >> 64;
    U128 low = a0 * b0;
    U128 middle1 = a1 * b0;
    U128 middle2 = a0 * b1;
    U128 high = a1 * b1;
    U128 middle = (low >> 64) + (middle1 & kMask) + (middle2 & kMask);
    U256 result;
    result.lo = (low & kMask) | (middle << 64);
    result.hi = high + (middle1 >> 64) + (middle2 >> 64) + (middle >> 64);
    return result;
  }

  bool operator<(const U256& other) const { return hi != other.hi ? hi < other.hi : lo < other.lo; }
  bool operator>=(const U256& other) const { return !(*this < other); }
  bool isZero() const { return hi == 0 && lo == 0; }

  void shiftLeftOne() {
    hi = (hi << 1) | (lo >> 127);
    lo <<= 1;
  }
  void subtract(const U256& other) {
    U128 borrow = lo < other.lo ? 1 : 0;
    lo -= other.lo;
    hi -= other.hi + borrow;
  }
  bool bit(int index) const { return index >= 128 ? (hi >> (index - 128)) & 1 : (lo >> index) & 1; }
  void setBit(int index) {
    if (index >= 128) hi |= U128(1) << (index - 128);
    else lo |= U128(1) << index;
  }

  // Quotient and remainder; by binary long division when an operand leaves
  // 128 bits, which only exact results of more than 38 digits do.
  static void divide(const U256& numerator, const U256& divisor, U256& quotient, U256& remainder) {
    quotient = {};
    remainder = {};
    if (numerator.hi == 0 && divisor.hi == 0) {
      quotient.lo = numerator.lo / divisor.lo;
      remainder.lo = numerator.lo % divisor.lo;
      return;
    }
    for (int i = 255; i >= 0; --i) {
      remainder.shiftLeftOne();
      if (numerator.bit(i)) remainder.lo |= 1;
      if (remainder >= divisor) {
        remainder.subtract(divisor);
        quotient.setBit(i);
      }
    }
  }
};

// Drops digits from an exact 256-bit magnitude until it holds at most
// kMaxDigits digits and at most kMaxScale places, rounding half away from
// zero. Only the first dropped digit decides the rounding, so repeated
// division by ten keeps the last remainder only.
Decimal reduce(U256 value, int scale, bool negative) {
  const U256 limit{0, kLimit};
  const U256 ten{0, 10};
  int dropped = 0;
  while (scale > Decimal::kMaxScale || (value >= limit && scale > 0)) {
    U256 quotient, remainder;
    U256::divide(value, ten, quotient, remainder);
    value = quotient;
    dropped = static_cast<int>(remainder.lo);
    --scale;
  }
  if (value >= limit) throw DecimalOverflow();
  U128 coefficient = value.lo + (dropped >= 5 ? 1 : 0);
  if (coefficient >= kLimit) {
    if (scale == 0) throw DecimalOverflow();
    coefficient = (coefficient + 5) / 10;
    --scale;
  }
  return Decimal::fromScaled(withSign(coefficient, negative), scale);
}

// Powers of ten, and for each the largest coefficient that can be scaled up
// by it without leaving 38 digits.
struct PowerTables {
  U128 power[kMaxDigits + 1];
  U128 maxScalable[kMaxDigits + 1];
  constexpr PowerTables() : power(), maxScalable() {
    for (int i = 0; i <= kMaxDigits; ++i) {
      power[i] = pow10(i);
      maxScalable[i] = (kLimit - 1) / power[i];
    }
  }
};
constexpr PowerTables kPowers;

// The coefficient of `value` at another scale, rounded half away from zero
// when places are dropped; nullopt when the result leaves 38 digits.
std::optional<__int128> coefficientAt(const Decimal& value, int scale) {
  __int128 c = value.coefficient();
  if (scale >= value.scale()) {
    int shift = scale - value.scale();
    U128 m = magnitude(c);
    if (shift > kMaxDigits || m > kPowers.maxScalable[shift]) return std::nullopt;
    return withSign(m * kPowers.power[shift], c < 0);
  }
  U128 divisor = kPowers.power[value.scale() - scale];
  U128 m = magnitude(c);
  U128 q = m / divisor;
  if ((m % divisor) * 2 >= divisor) ++q;
  return withSign(q, c < 0);
}

Decimal addAligned(const Decimal& a, const Decimal& b, bool subtract) {
  if (a.scale() == b.scale()) {
    __int128 sum = subtract ? a.coefficient() - b.coefficient() : a.coefficient() + b.coefficient();
    if (magnitude(sum) < kLimit) return Decimal::fromScaled(sum, a.scale());
  }
  // Exact when the aligned sum fits; otherwise the finest places go, one at a
  // time, as a decimal of 38 digits must.
  for (int scale = std::max(a.scale(), b.scale());; --scale) {
    auto x = coefficientAt(a, scale);
    auto y = coefficientAt(b, scale);
    if (x && y) {
      __int128 sum = subtract ? *x - *y : *x + *y;
      if (magnitude(sum) < kLimit) return Decimal::fromScaled(sum, scale);
    }
    if (scale == 0) throw DecimalOverflow();
  }
}

std::string digitsOf(U128 value) {
  if (value == 0) return "0";
  std::string digits;
  while (value != 0) {
    digits.push_back(static_cast<char>('0' + static_cast<int>(value % 10)));
    value /= 10;
  }
  std::reverse(digits.begin(), digits.end());
  return digits;
}

// Reads "[sign]digits[.digits]" exactly; the text must hold nothing else.
// Leading zeros are free; places beyond kMaxScale are rounded.
std::optional<Decimal> parseNumber(std::string_view text) {
  bool negative = false;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  U128 coefficient = 0;
  int significant = 0;
  int scale = 0;
  int digits = 0;
  bool point = false;
  bool roundUp = false;
  bool rounded = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (!isAsciiDigit(c)) return std::nullopt;
    ++digits;
    int digit = c - '0';
    if (point && scale == Decimal::kMaxScale) {
      if (!rounded) roundUp = digit >= 5;
      rounded = true;
      continue;
    }
    if (coefficient == 0 && digit == 0 && !point) continue;
    if (coefficient != 0 || digit != 0) ++significant;
    if (significant > kMaxDigits) return std::nullopt;
    coefficient = coefficient * 10 + static_cast<U128>(digit);
    if (point) ++scale;
  }
  if (digits == 0) return std::nullopt;
  if (roundUp) ++coefficient;
  if (coefficient >= kLimit) return std::nullopt;
  return Decimal::fromScaled(withSign(coefficient, negative), scale);
}

}  // namespace

DecimalOverflow::DecimalOverflow() : std::overflow_error("Desbordamiento numérico") {}

DecimalDivisionByZero::DecimalDivisionByZero() : std::domain_error("División por cero") {}

Decimal Decimal::fromScaled(__int128 coefficient, int scale) {
  if (scale < 0 || scale > kMaxScale || magnitude(coefficient) >= kLimit) throw DecimalOverflow();
  Decimal result;
  result.coefficient_ = coefficient;
  result.scale_ = scale;
  return result;
}

std::optional<Decimal> Decimal::parse(std::string_view text) {
  std::string_view number = text.substr(std::min(text.size(), text.find_first_not_of(' ')));
  number = number.substr(0, number.find_last_not_of(' ') + 1);
  if (number.empty()) return std::nullopt;
  return parseNumber(number);
}

Decimal Decimal::fromText(std::string_view text) {
  std::size_t start = 0;
  std::size_t length = numericPrefixLength(text, &start);
  if (length == 0) return Decimal();
  auto parsed = parseNumber(text.substr(start, length));
  if (!parsed) throw DecimalOverflow();
  return *parsed;
}

std::optional<Decimal> Decimal::fromDouble(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  if (value == 0) return Decimal();
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  if (error != std::errc()) return std::nullopt;
  std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  std::size_t e = text.find('e');
  int exponent = 0;
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
  bool negative = text.front() == '-';
  U128 coefficient = 0;
  int digits = 0;
  for (char c : text.substr(0, e)) {
    if (!isAsciiDigit(c)) continue;
    coefficient = coefficient * 10 + static_cast<U128>(c - '0');
    ++digits;
  }
  int scale = digits - 1 - exponent;
  if (scale < 0) {
    if (digits - scale > kMaxDigits) return std::nullopt;
    return fromScaled(withSign(coefficient * pow10(-scale), negative), 0);
  }
  return reduce(U256{0, coefficient}, scale, negative);
}

std::string Decimal::toText() const {
  Decimal n = normalized();
  std::string digits = digitsOf(magnitude(n.coefficient_));
  if (n.scale_ > 0) {
    if (static_cast<int>(digits.size()) <= n.scale_)
      digits.insert(0, static_cast<std::size_t>(n.scale_ - static_cast<int>(digits.size()) + 1), '0');
    digits.insert(digits.size() - static_cast<std::size_t>(n.scale_), 1, '.');
  }
  if (n.coefficient_ < 0) digits.insert(0, 1, '-');
  return digits;
}

std::string Decimal::toText(int places) const {
  places = std::clamp(places, 0, kMaxScale);
  Decimal r = rounded(places);
  auto c = coefficientAt(r, places);
  if (!c) throw DecimalOverflow();
  std::string digits = digitsOf(magnitude(*c));
  if (places > 0) {
    if (static_cast<int>(digits.size()) <= places)
      digits.insert(0, static_cast<std::size_t>(places - static_cast<int>(digits.size()) + 1), '0');
    digits.insert(digits.size() - static_cast<std::size_t>(places), 1, '.');
  }
  if (*c < 0) digits.insert(0, 1, '-');
  return digits;
}

Decimal Decimal::rounded(int places) const {
  places = std::max(places, 0);
  if (places >= scale_) return *this;
  return fromScaled(*coefficientAt(*this, places), places);
}

Decimal Decimal::truncated(int places) const {
  places = std::max(places, 0);
  if (places >= scale_) return *this;
  U128 divisor = pow10(scale_ - places);
  return fromScaled(withSign(magnitude(coefficient_) / divisor, coefficient_ < 0), places);
}

Decimal Decimal::normalized() const {
  Decimal result = *this;
  while (result.scale_ > 0 && result.coefficient_ % 10 == 0) {
    result.coefficient_ /= 10;
    --result.scale_;
  }
  return result;
}

Decimal Decimal::divide(const Decimal& divisor, int places) const {
  if (divisor.isZero()) throw DecimalDivisionByZero();
  places = std::clamp(places, 0, kMaxScale);
  // quotient = (a / 10^sa) / (b / 10^sb), wanted as q / 10^places, so
  // q = a * 10^(places + sb - sa) / b, rounded half away from zero.
  int exponent = places + divisor.scale_ - scale_;
  U256 numerator{0, magnitude(coefficient_)};
  U256 denominator{0, magnitude(divisor.coefficient_)};
  if (exponent >= 0) numerator = U256::multiply(numerator.lo, pow10(exponent));
  else denominator = U256::multiply(denominator.lo, pow10(-exponent));
  U256 quotient, remainder;
  U256::divide(numerator, denominator, quotient, remainder);
  // Rounding: up when twice the remainder reaches the divisor.
  U256 twice = remainder;
  twice.shiftLeftOne();
  if (!(twice < denominator)) {
    quotient.lo += 1;
    if (quotient.lo == 0) quotient.hi += 1;
  }
  bool negative = (coefficient_ < 0) != (divisor.coefficient_ < 0);
  return reduce(quotient, places, negative);
}

bool Decimal::fits(int precision, int places) const {
  Decimal r = rounded(places);
  U128 m = magnitude(r.coefficient_) / pow10(r.scale_);
  int integerDigits = m == 0 ? 0 : static_cast<int>(digitsOf(m).size());
  return integerDigits <= precision - std::max(places, 0);
}

Decimal Decimal::toField(int precision, int places) const {
  if (!fits(precision, places)) throw DecimalOverflow();
  Decimal r = rounded(places);
  return fromScaled(*coefficientAt(r, std::max(places, 0)), std::max(places, 0));
}

Decimal Decimal::abs() const { return fromScaled(withSign(magnitude(coefficient_), false), scale_); }

std::int64_t Decimal::toInt64() const {
  U128 whole = magnitude(coefficient_) / pow10(scale_);
  constexpr auto kMax = static_cast<U128>(std::numeric_limits<std::int64_t>::max());
  if (whole > kMax) return coefficient_ < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
  auto value = static_cast<std::int64_t>(whole);
  return coefficient_ < 0 ? -value : value;
}

double Decimal::toDouble() const {
  std::string text = toText();
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

Decimal Decimal::operator-() const { return fromScaled(-coefficient_, scale_); }

Decimal operator+(const Decimal& a, const Decimal& b) { return addAligned(a, b, false); }

Decimal operator-(const Decimal& a, const Decimal& b) { return addAligned(a, b, true); }

Decimal operator*(const Decimal& a, const Decimal& b) {
  bool negative = (a.coefficient_ < 0) != (b.coefficient_ < 0);
  U128 x = magnitude(a.coefficient_);
  U128 y = magnitude(b.coefficient_);
  int scale = a.scale_ + b.scale_;
  // The common case, money times a quantity, fits in 128 bits exactly.
  U128 product = 0;
  if (!__builtin_mul_overflow(x, y, &product) && product < kLimit && scale <= Decimal::kMaxScale)
    return Decimal::fromScaled(withSign(product, negative), scale);
  return reduce(U256::multiply(x, y), scale, negative);
}

bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
  if (a.sign() != b.sign()) return a.sign() <=> b.sign();
  // Same sign: compare the magnitudes at a common scale, exactly in 256 bits.
  int scale = std::max(a.scale_, b.scale_);
  U256 x = U256::multiply(magnitude(a.coefficient_), pow10(scale - a.scale_));
  U256 y = U256::multiply(magnitude(b.coefficient_), pow10(scale - b.scale_));
  std::strong_ordering order = x < y ? std::strong_ordering::less : (y < x ? std::strong_ordering::greater : std::strong_ordering::equal);
  if (a.sign() >= 0) return order;
  return 0 <=> order;
}

}  // namespace kantova::runtime
