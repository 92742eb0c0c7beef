#include "platform/runtime/expr/detail/Builtins.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/NumericTypes.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"

namespace kantova::runtime::expr {
namespace {

constexpr int kMany = 255;

// Sorted by name for the binary search in find().
constexpr std::array<BuiltinInfo, 29> kBuiltins{{
    {"ABS", BuiltinId::Abs, 1, 1},
    {"AGE", BuiltinId::Age, 1, 2},
    {"ALL", BuiltinId::All, 1, 2},
    {"CENTER", BuiltinId::Center, 1, 2},
    {"CHOOSE", BuiltinId::Choose, 1, kMany},
    {"CHR", BuiltinId::Chr, 1, 1},
    {"CLIP", BuiltinId::Clip, 1, 1},
    {"CLOCK", BuiltinId::Clock, 0, 0},
    {"DATE", BuiltinId::Date, 3, 3},
    {"DAY", BuiltinId::Day, 1, 1},
    {"DEFORMAT", BuiltinId::Deformat, 1, 2},
    {"FORMAT", BuiltinId::Format, 2, 2},
    {"INLIST", BuiltinId::InList, 2, kMany},
    {"INRANGE", BuiltinId::InRange, 3, 3},
    {"INSTRING", BuiltinId::InString, 2, 4},
    {"INT", BuiltinId::Int, 1, 1},
    {"LEFT", BuiltinId::Left, 1, 2},
    {"LEN", BuiltinId::Len, 1, 1},
    {"LOWER", BuiltinId::Lower, 1, 1},
    {"MONTH", BuiltinId::Month, 1, 1},
    {"NUMERIC", BuiltinId::Numeric, 1, 1},
    {"RIGHT", BuiltinId::Right, 1, 2},
    {"ROUND", BuiltinId::Round, 2, 2},
    {"SQRT", BuiltinId::Sqrt, 1, 1},
    {"SUB", BuiltinId::Sub, 3, 3},
    {"TODAY", BuiltinId::Today, 0, 0},
    {"UPPER", BuiltinId::Upper, 1, 1},
    {"VAL", BuiltinId::Val, 1, 1},
    {"YEAR", BuiltinId::Year, 1, 1},
}};

/// Texts that a function builds are limited, so that ALL('x', 2000000000) is
/// an error rather than an exhausted memory.
constexpr std::int64_t kMaxTextLength = 16 * 1024 * 1024;

/// A text of `count` blanks, or an error when it would be too long.
bool blanks(std::int64_t count, std::string& out, ExprError& error) {
  if (count > kMaxTextLength) {
    error = ExprError(ExprErrorCode::TextTooLong, std::to_string(count) + " caracteres");
    return false;
  }
  out.assign(count > 0 ? static_cast<std::size_t>(count) : 0, ' ');
  return true;
}

/// Number of characters of the text as the runtime counts them.
std::int64_t charCount(std::string_view text) { return static_cast<std::int64_t>(textLength(text)); }

/// The UTF-8 encoding of one code point (invalid ones become "?").
std::string encode(std::int64_t code) {
  std::string out;
  if (code < 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
    return "?";
  const auto c = static_cast<std::uint32_t>(code);
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

/// The code point of the first character of a text; 0 for an empty text.
std::int64_t firstCodePoint(std::string_view text) {
  if (text.empty())
    return 0;
  const auto b0 = static_cast<unsigned char>(text[0]);
  auto cont = [&](std::size_t i) -> std::uint32_t {
    return i < text.size() ? static_cast<unsigned char>(text[i]) & 0x3F : 0;
  };
  if (b0 < 0x80)
    return b0;
  if ((b0 & 0xE0) == 0xC0)
    return ((b0 & 0x1F) << 6) | cont(1);
  if ((b0 & 0xF0) == 0xE0)
    return ((b0 & 0x0F) << 12) | (cont(1) << 6) | cont(2);
  if ((b0 & 0xF8) == 0xF0)
    return ((b0 & 0x07) << 18) | (cont(1) << 12) | (cont(2) << 6) | cont(3);
  return b0;
}

/// The byte offset of the character at 0-based character index `index`.
std::size_t byteOffset(std::string_view text, std::int64_t index) {
  std::size_t pos = 0;
  for (std::int64_t i = 0; i < index && pos < text.size(); ++i) {
    ++pos;
    while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80)
      ++pos;
  }
  return pos;
}

/// The texts of the runtime's INSTRING: positions start, start + step, ...
/// are tried, and the result is the number of the step on which the
/// substring was found (for a step of 1, its position). A negative step
/// searches from the start position (default: the last possible) backwards.
std::int64_t inString(std::string_view sub, std::string_view text, std::int64_t step, std::int64_t start) {
  const std::int64_t subLength = charCount(sub);
  const std::int64_t length = charCount(text);
  if (subLength == 0 || step == 0 || subLength > length)
    return 0;
  const std::int64_t last = length - subLength + 1;
  auto matchesAt = [&](std::int64_t position) {
    const std::size_t from = byteOffset(text, position - 1);
    return text.substr(from, sub.size()) == sub;
  };
  if (step > 0) {
    for (std::int64_t p = std::max<std::int64_t>(start, 1); p <= last; p += step) {
      if (matchesAt(p))
        return (p - 1) / step + 1;
    }
    return 0;
  }
  for (std::int64_t p = std::min(start, last); p >= 1; p += step) {
    if (matchesAt(p))
      return p;
  }
  return 0;
}

int compareForRange(const Scalar& a, const Scalar& b) {
  if (a.isText() && b.isText())
    return compareText(a.text(), b.text());
  const Decimal x = a.toDecimal();
  const Decimal y = b.toDecimal();
  return x < y ? -1 : (y < x ? 1 : 0);
}

std::string age(std::int32_t birth, std::int32_t base) {
  if (birth <= 0 || base < birth)
    return "0 DAYS";
  const std::int32_t days = base - birth;
  if (days <= 60)
    return std::to_string(days) + " DAYS";
  const int years = yearsBetween(birth, base);
  if (years >= 2)
    return std::to_string(years) + " YRS";
  const YearMonthDay b = ymdFromDate(birth);
  const YearMonthDay d = ymdFromDate(base);
  int months = (d.year - b.year) * 12 + (d.month - b.month);
  if (d.day < b.day)
    --months;
  return std::to_string(months) + " MOS";
}

/// DEFORMAT without a picture keeps what reads as a number: the digits, the
/// first decimal point and a leading minus.
Value deformatPlain(std::string_view text) {
  std::string kept;
  bool point = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      kept += c;
    } else if (c == '.' && !point) {
      point = true;
      kept += c;
    } else if (c == '-' && kept.empty()) {
      kept += c;
    }
  }
  if (auto number = Decimal::parse(kept))
    return Value(*number);
  return Value(0);
}

void justify(BuiltinId id, std::span<Scalar> args, Scalar& out, ExprError& error) {
  const std::string source = args[0].toText();
  const std::string_view core = id == BuiltinId::Left ? leftTrim(source) : id == BuiltinId::Right ? clip(source) : trim(source);
  const std::int64_t width = args.size() > 1 ? args[1].toInt() : charCount(source);
  const std::int64_t coreLength = charCount(core);
  if (width <= 0) {
    out.setText({});
    return;
  }
  std::string text;
  if (coreLength >= width) {
    out.setText(std::string(clipTo(core, static_cast<std::size_t>(width))));
    return;
  }
  const std::int64_t spare = width - coreLength;
  const std::int64_t before = id == BuiltinId::Left ? 0 : id == BuiltinId::Right ? spare : spare / 2;
  std::string padBefore;
  std::string padAfter;
  if (!blanks(before, padBefore, error) || !blanks(spare - before, padAfter, error))
    return;
  out.setText(padBefore + std::string(core) + padAfter);
}

}  // namespace

const BuiltinInfo* Builtins::find(std::string_view upperName) {
  std::size_t lo = 0;
  std::size_t hi = kBuiltins.size();
  while (lo < hi) {
    const std::size_t mid = (lo + hi) / 2;
    if (kBuiltins[mid].name < upperName)
      lo = mid + 1;
    else
      hi = mid;
  }
  if (lo < kBuiltins.size() && kBuiltins[lo].name == upperName)
    return &kBuiltins[lo];
  return nullptr;
}

void Builtins::call(BuiltinId id, std::span<Scalar> args, Scalar& out, ExprError& error) {
  switch (id) {
  case BuiltinId::Abs:
    if (args[0].kind() == Scalar::Kind::Int && args[0].intValue() != INT64_MIN) {
      out.setInt(args[0].intValue() < 0 ? -args[0].intValue() : args[0].intValue());
      return;
    }
    out.setDecimal(args[0].toDecimal().abs());
    return;
  case BuiltinId::Age: {
    const auto birth = static_cast<std::int32_t>(args[0].toInt());
    const auto base = args.size() > 1 ? static_cast<std::int32_t>(args[1].toInt()) : today();
    out.setText(age(birth, base));
    return;
  }
  case BuiltinId::All: {
    const std::string pattern = args[0].toText();
    const std::int64_t width = args.size() > 1 ? args[1].toInt() : 255;
    std::string text;
    if (!blanks(width, text, error))
      return;
    if (pattern.empty() || width <= 0) {
      out.setText(std::move(text));
      return;
    }
    text.clear();
    const std::int64_t patternLength = charCount(pattern);
    for (std::int64_t have = 0; have < width; have += patternLength)
      text += pattern;
    out.setText(std::string(clipTo(text, static_cast<std::size_t>(width))));
    return;
  }
  case BuiltinId::Center:
  case BuiltinId::Left:
  case BuiltinId::Right:
    justify(id, args, out, error);
    return;
  case BuiltinId::Choose:
    // Evaluated by the evaluator, which picks the argument before evaluating it.
    return;
  case BuiltinId::Chr:
    out.setText(encode(args[0].toInt()));
    return;
  case BuiltinId::Clip:
    if (args[0].isText()) {
      out.setText(std::string(clip(args[0].text())));
      return;
    }
    out.setText(args[0].toText());
    return;
  case BuiltinId::Clock:
    out.setInt(clockNow());
    return;
  case BuiltinId::Date: {
    const std::int64_t month = args[0].toInt();
    const std::int64_t day = args[1].toInt();
    const std::int64_t year = args[2].toInt();
    // Out-of-range parts carry over, but only within what a date can hold.
    if (std::llabs(month) > 120000 || std::llabs(day) > 4000000 || year < 0 || year > 9999) {
      out.setInt(0);
      return;
    }
    out.setInt(dateFromYmd(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)));
    return;
  }
  case BuiltinId::Day:
  case BuiltinId::Month:
  case BuiltinId::Year: {
    const std::int64_t date = args[0].toInt();
    const YearMonthDay ymd = date > 0 && date <= kLastDate ? ymdFromDate(static_cast<std::int32_t>(date)) : YearMonthDay{};
    out.setInt(id == BuiltinId::Day ? ymd.day : id == BuiltinId::Month ? ymd.month : ymd.year);
    return;
  }
  case BuiltinId::Deformat: {
    const std::string text = args[0].toText();
    if (args.size() < 2) {
      fromValue(deformatPlain(text), out);
      return;
    }
    const std::string pictureText = args[1].toText();
    const auto picture = Picture::parse(pictureText);
    if (!picture) {
      error = ExprError(ExprErrorCode::FunctionFailed, "DEFORMAT: máscara inválida " + pictureText);
      return;
    }
    const auto value = picture->deformat(text);
    if (!value) {
      error = ExprError(ExprErrorCode::FunctionFailed, "DEFORMAT: '" + text + "' no corresponde a " + pictureText);
      return;
    }
    fromValue(*value, out);
    return;
  }
  case BuiltinId::Format: {
    const std::string pictureText = args[1].toText();
    const auto picture = Picture::parse(pictureText);
    if (!picture) {
      error = ExprError(ExprErrorCode::FunctionFailed, "FORMAT: máscara inválida " + pictureText);
      return;
    }
    out.setText(picture->format(toValue(args[0])));
    return;
  }
  case BuiltinId::InList: {
    const std::string wanted = args[0].toText();
    for (std::size_t i = 1; i < args.size(); ++i) {
      if (equalText(wanted, args[i].toText())) {
        out.setInt(static_cast<std::int64_t>(i));
        return;
      }
    }
    out.setInt(0);
    return;
  }
  case BuiltinId::InRange:
    out.setInt(compareForRange(args[0], args[1]) >= 0 && compareForRange(args[0], args[2]) <= 0 ? 1 : 0);
    return;
  case BuiltinId::InString: {
    const std::string sub = args[0].toText();
    const std::string text = args[1].toText();
    const std::int64_t step = args.size() > 2 ? args[2].toInt() : charCount(sub);
    const std::int64_t start = args.size() > 3 ? args[3].toInt() : (step < 0 ? charCount(text) : 1);
    out.setInt(inString(sub, text, step, start));
    return;
  }
  case BuiltinId::Int:
    if (args[0].kind() == Scalar::Kind::Int) {
      out = args[0];
      return;
    }
    out.setDecimal(args[0].toDecimal().truncated(0));
    return;
  case BuiltinId::Len:
    out.setInt(args[0].isText() ? charCount(args[0].text()) : charCount(args[0].toText()));
    return;
  case BuiltinId::Lower:
    out.setText(lower(args[0].toText()));
    return;
  case BuiltinId::Numeric:
    out.setInt(args[0].isNumber() || isNumericText(args[0].text()) ? 1 : 0);
    return;
  case BuiltinId::Round: {
    const Decimal value = args[0].toDecimal();
    const Decimal order = args[1].toDecimal().abs();
    if (order.isZero()) {
      out.setDecimal(value);
      return;
    }
    out.setDecimal(value.divide(order, 0) * order);
    return;
  }
  case BuiltinId::Sqrt: {
    const double value = args[0].toDecimal().toDouble();
    if (value < 0) {
      error = ExprError(ExprErrorCode::FunctionFailed, "SQRT de un número negativo");
      return;
    }
    const auto root = Decimal::fromDouble(std::sqrt(value));
    out.setDecimal(root ? *root : Decimal());
    return;
  }
  case BuiltinId::Sub: {
    const std::string text = args[0].toText();
    std::int64_t start = args[1].toInt();
    const std::int64_t length = args[2].toInt();
    // A negative start counts from the end of the text, as the runtime's SUB does.
    if (start < 0)
      start = charCount(text) + start + 1;
    if (start < 1 || length <= 0) {
      out.setText({});
      return;
    }
    out.setText(std::string(substring(text, static_cast<std::size_t>(start), static_cast<std::size_t>(length))));
    return;
  }
  case BuiltinId::Today:
    out.setInt(today());
    return;
  case BuiltinId::Upper:
    out.setText(upper(args[0].toText()));
    return;
  case BuiltinId::Val:
    out.setInt(firstCodePoint(args[0].toText()));
    return;
  }
}

Value toValue(const Scalar& s) {
  switch (s.kind()) {
  case Scalar::Kind::Int:
    return Value(static_cast<long long>(s.intValue()));
  case Scalar::Kind::Dec:
    return Value(s.decimalValue());
  case Scalar::Kind::Text:
    return Value(std::string(s.text()));
  }
  return Value();
}

void fromValue(const Value& v, Scalar& out) {
  if (v.isText()) {
    out.setText(v.toText());
    return;
  }
  out.setDecimal(v.toDecimal());
}

}  // namespace kantova::runtime::expr
