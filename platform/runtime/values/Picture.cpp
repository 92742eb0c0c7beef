#include "platform/runtime/values/Picture.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/runtime/values/AsciiDigit.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"

namespace kantova::runtime {
namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char toLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c; }

// Reads a run of digits at `pos` into `value`; false when there is none or it
// is absurdly long for a width.
bool readNumber(std::string_view spec, std::size_t& pos, int& value) {
  std::size_t start = pos;
  value = 0;
  while (pos < spec.size() && isAsciiDigit(spec[pos]) && pos - start < 6) value = value * 10 + (spec[pos++] - '0');
  return pos > start && (pos == spec.size() || !isAsciiDigit(spec[pos]));
}

// The separator marks of date and time pictures: "`" stands for a comma and
// "_" for a blank, as they cannot be written in the picture itself.
bool separatorOf(char mark, char& separator) {
  switch (mark) {
    case '.':
    case '-':
      separator = mark;
      return true;
    case '`':
      separator = ',';
      return true;
    case '_':
      separator = ' ';
      return true;
  }
  return false;
}

// Date layouts by picture number: d day, m month, y two-digit year, Y year,
// "/" the separator. 0 marks the formats this runtime does not show (month
// names and the locale's long date).
const char* dateLayout(int format) {
  switch (format) {
    case 1: return "m/d/y";
    case 2: return "m/d/Y";
    case 5: return "d/m/y";
    case 6: return "d/m/Y";
    case 9: return "y/m/d";
    case 10: return "Y/m/d";
    case 11: return "ymd";
    case 12: return "Ymd";
    case 13: return "m/y";
    case 14: return "m/Y";
    case 15: return "y/m";
    case 16: return "Y/m";
    // The short date of the suite's Spanish (Argentina) workstations.
    case 17: return "d/m/Y";
  }
  return nullptr;
}

// Time layouts by picture number: h hours, m minutes, s seconds, X the
// AM/PM mark of a 12-hour clock, ":" the separator.
const char* timeLayout(int format) {
  switch (format) {
    case 1: return "h:m";
    case 2: return "hm";
    case 3: return "h:mX";
    case 4: return "h:m:s";
    case 5: return "hms";
    case 6: return "h:m:sX";
    // The locale's short and long times, zero-filled on Spanish workstations.
    case 7: return "h:m";
    case 8: return "h:m:s";
  }
  return nullptr;
}

int layoutWidth(std::string_view layout, char yearLetter) {
  int width = 0;
  for (char c : layout) width += c == yearLetter ? 4 : (c == '/' || c == ':' ? 1 : 2);
  return width;
}

std::string twoDigits(int value, bool zeroFill) {
  std::string text = std::to_string(value);
  if (text.size() < 2) text.insert(0, 1, zeroFill ? '0' : ' ');
  return text;
}

std::string fourDigits(int value) {
  std::string text = std::to_string(value);
  if (text.size() < 4) text.insert(0, 4 - text.size(), '0');
  return text;
}

// The digit runs of a user's entry, or nullopt when it holds letters other
// than the accepted ones (already removed by the caller).
std::optional<std::vector<std::string>> digitGroups(std::string_view text) {
  std::vector<std::string> groups;
  bool inGroup = false;
  for (char c : text) {
    if (isLetter(c) || static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
    if (!isAsciiDigit(c)) {
      inGroup = false;
      continue;
    }
    if (!inGroup) groups.emplace_back();
    groups.back().push_back(c);
    inGroup = true;
  }
  return groups;
}

int toInt(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

// The century of a two-digit year, as the runtime decides it: the year falls
// within the next `future` years or the 100 - `future` years before.
int fullYear(int twoDigitYear, int future) {
  int current = ymdFromDate(today()).year;
  int year = current / 100 * 100 + twoDigitYear;
  if (year > current + future) year -= 100;
  else if (year <= current + future - 100) year += 100;
  return year;
}

// A moment as the database writes it: a date "2026-05-12", a time
// "14:30:00.0000" (hours and minutes at least, the fraction in
// ten-thousandths or fewer places), or a timestamp, the date and the time
// with a blank or a "T" between them.
struct WrittenMoment {
  std::int32_t date = 0;
  std::int32_t time = 0;
  bool hasDate = false;
};

// `count` ASCII digits at `at` as a number; -1 when they are not there.
int writtenDigits(std::string_view text, std::size_t at, std::size_t count) {
  if (at + count > text.size()) return -1;
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (!isAsciiDigit(text[i])) return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// The time number of a whole text written "H:MM", "HH:MM:SS" or
// "HH:MM:SS.ffff"; 0 when the text is not one.
std::int32_t writtenTime(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == 0 || colon > 2) return 0;
  const int hours = writtenDigits(text, 0, colon);
  const int minutes = writtenDigits(text, colon + 1, 2);
  std::size_t at = colon + 3;
  int seconds = 0;
  int centiseconds = 0;
  if (at < text.size()) {
    if (text[at] != ':') return 0;
    seconds = writtenDigits(text, at + 1, 2);
    at += 3;
    if (seconds < 0) return 0;
  }
  if (at < text.size()) {
    if (text[at] != '.' || at + 1 == text.size()) return 0;
    std::string fraction(text.substr(at + 1));
    if (fraction.find_first_not_of("0123456789") != std::string::npos) return 0;
    fraction.resize(2, '0');
    centiseconds = writtenDigits(fraction, 0, 2);
  }
  if (hours < 0 || minutes < 0 || hours > 23 || minutes > 59 || seconds > 59) return 0;
  return timeFromHms(hours, minutes, seconds, centiseconds);
}

std::optional<WrittenMoment> writtenMoment(std::string_view text) {
  WrittenMoment moment;
  const int year = writtenDigits(text, 0, 4);
  if (year >= 0 && text.size() >= 10 && text[4] == '-' && text[7] == '-') {
    const int month = writtenDigits(text, 5, 2);
    const int day = writtenDigits(text, 8, 2);
    // A day that does not exist is written as a date all the same: no date.
    moment.date = isValidDate(year, month, day) ? dateFromYmd(year, month, day) : 0;
    moment.hasDate = true;
    if (text.size() == 10) return moment;
    if (text[10] != ' ' && text[10] != 'T') return std::nullopt;
    text.remove_prefix(11);
  }
  if (text.empty() && moment.hasDate) return moment;
  moment.time = writtenTime(text);
  if (moment.time == 0) return std::nullopt;
  return moment;
}

// A number written in scientific notation, as the database writes a
// floating-point value ("1.5e-05", "-2E+20").
bool writtenScientific(std::string_view text) {
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
  std::size_t digits = 0;
  while (at < text.size() && isAsciiDigit(text[at])) ++at, ++digits;
  if (at < text.size() && text[at] == '.')
    for (++at; at < text.size() && isAsciiDigit(text[at]); ++at) ++digits;
  if (digits == 0 || at >= text.size() || (text[at] != 'e' && text[at] != 'E')) return false;
  ++at;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
  std::size_t exponent = 0;
  while (at < text.size() && isAsciiDigit(text[at])) ++at, ++exponent;
  return exponent > 0 && at == text.size();
}

// Whether the separators (periods, or commas) of a whole part group its
// digits by thousands: one to three digits before the first, exactly three
// after each.
bool groupsThousands(std::string_view whole, char separator) {
  std::size_t digits = 0;
  bool grouped = false;
  for (char c : whole) {
    if (isAsciiDigit(c)) {
      ++digits;
      continue;
    }
    if (c != separator) continue;
    if (grouped ? digits != 3 : (digits == 0 || digits > 3)) return false;
    grouped = true;
    digits = 0;
  }
  return !grouped || digits == 3;
}

// A number as a person writes it, `decimal` separating its decimals and
// `grouping` its thousands: "1.500,50" with a decimal comma (an Argentine
// person's), "1,500.50" with a decimal point; "1.500" and "1,500" are one
// thousand five hundred. Without the decimal separator, a lone grouping mark
// that groups nothing is the decimal separator as the person meant it
// ("6500.5" with a decimal comma, "1500,50" or "1,5" with a point), never a
// grouping dropped (which would read a hundred times the amount). The text
// comes back with its groupings dropped and its separator `decimal`;
// nullopt when its marks say no one number ("1.50,5", "1,500.25" and
// "1.500.5" with a decimal comma; "1,50.5", "1.500,25" and "1,500,5" with a
// point).
std::optional<std::string> personsNumber(std::string_view entry, char decimal, char grouping) {
  const char marks[] = {decimal, grouping, '\0'};
  const std::size_t separator = entry.find(decimal);
  if (separator != std::string_view::npos && entry.find_first_of(marks, separator + 1) != std::string_view::npos)
    return std::nullopt;
  const std::string_view whole = entry.substr(0, separator);
  std::string number;
  if (groupsThousands(whole, grouping)) {
    for (char c : whole)
      if (c != grouping) number.push_back(c);
  } else if (separator == std::string_view::npos && whole.find(grouping) == whole.rfind(grouping)) {
    number = std::string(whole);
    number[number.find(grouping)] = decimal;
  } else {
    return std::nullopt;
  }
  if (separator != std::string_view::npos) number.append(entry.substr(separator));
  return number;
}

std::string hashes(int width) { return std::string(static_cast<std::size_t>(width), '#'); }
std::string blanks(int width) { return std::string(static_cast<std::size_t>(width), ' '); }

}  // namespace

std::optional<Picture> Picture::parse(std::string_view text) {
  // A picture's literal texts are shown as they stand and counted in
  // characters: bytes that are not UTF-8 (or a NUL) could be neither shown
  // nor measured, and no window or stored list format can hold them.
  if (!isStorableText(text)) return std::nullopt;
  Picture picture;
  picture.text_ = std::string(text);
  std::string_view spec = text;
  if (!spec.empty() && spec.front() == '@') spec.remove_prefix(1);
  if (spec.empty()) return std::nullopt;
  char kind = toLowerAscii(spec.front());
  spec.remove_prefix(1);
  bool ok = false;
  switch (kind) {
    case 's': {
      picture.kind_ = Kind::String;
      std::size_t pos = 0;
      ok = readNumber(spec, pos, picture.width_) && pos == spec.size();
      break;
    }
    case 'n':
      picture.kind_ = Kind::Number;
      ok = picture.parseNumber(spec);
      break;
    case 'd':
      picture.kind_ = Kind::Date;
      ok = picture.parseDate(spec);
      break;
    case 't':
      picture.kind_ = Kind::Time;
      ok = picture.parseTime(spec);
      break;
    case 'p':
      picture.kind_ = Kind::Pattern;
      ok = picture.parsePattern(spec);
      break;
  }
  if (!ok || picture.width_ <= 0) return std::nullopt;
  return picture;
}

Picture::Picture(std::string_view text) {
  auto parsed = parse(text);
  if (!parsed) throw std::invalid_argument("Máscara inválida: " + std::string(text));
  *this = std::move(*parsed);
}

bool Picture::parseNumber(std::string_view spec) {
  std::size_t pos = 0;
  auto readCurrency = [&](bool after) {
    if (pos < spec.size() && spec[pos] == '$') {
      currency_ = "$";
      currencyAfter_ = after;
      ++pos;
      return true;
    }
    if (pos < spec.size() && spec[pos] == '~') {
      std::size_t end = spec.find('~', pos + 1);
      if (end == std::string_view::npos) return false;
      currency_ = std::string(spec.substr(pos + 1, end - pos - 1));
      currencyAfter_ = after;
      pos = end + 1;
    }
    return true;
  };
  if (!readCurrency(false)) return false;
  if (pos < spec.size() && (spec[pos] == '-' || spec[pos] == '(')) leadingSign_ = spec[pos++];
  if (pos < spec.size() && (spec[pos] == '0' || spec[pos] == '_' || spec[pos] == '*')) fill_ = spec[pos++];
  if (!readNumber(spec, pos, width_)) return false;
  char grouping = 0;
  bool nextIsDigit = pos + 1 < spec.size() && isAsciiDigit(spec[pos + 1]);
  if (pos < spec.size() && spec[pos] == '.' && !nextIsDigit) grouping = '.', ++pos;
  else if (pos < spec.size() && spec[pos] == '_') grouping = ' ', ++pos;
  if (pos < spec.size() && (spec[pos] == '.' || spec[pos] == '`' || toLowerAscii(spec[pos]) == 'v')) {
    char mark = toLowerAscii(spec[pos++]);
    decimalPoint_ = mark == '.' ? '.' : (mark == '`' ? ',' : 0);
    if (!readNumber(spec, pos, places_)) return false;
  }
  if (pos < spec.size() && (spec[pos] == '-' || spec[pos] == ')')) trailingSign_ = spec[pos++];
  if (currency_.empty() && !readCurrency(true)) return false;
  if (pos < spec.size() && toLowerAscii(spec[pos]) == 'b') blankWhenZero_ = true, ++pos;
  if (pos != spec.size()) return false;
  if (leadingSign_ == '(' && trailingSign_ != ')') return false;
  // A fill drops the default grouping; a decimal comma groups with periods.
  if (grouping != 0) grouping_ = grouping;
  else if (fill_ == 0) grouping_ = decimalPoint_ == ',' ? '.' : ',';
  // An exact decimal keeps at most kMaxScale places: a picture asking for
  // more could never show its places, so it is no picture.
  return places_ < width_ && places_ <= Decimal::kMaxScale;
}

bool Picture::parseDate(std::string_view spec) {
  std::size_t pos = 0;
  if (spec.size() > 1 && spec[0] == '0') zeroFill_ = true, ++pos;
  if (!readNumber(spec, pos, format_) || !dateLayout(format_)) return false;
  if (format_ == 17) zeroFill_ = true;
  separator_ = '/';
  if (pos < spec.size() && separatorOf(spec[pos], separator_)) ++pos;
  // The century window of two-digit years: ">r" the next r years, "<r" the
  // past r years; only entries use it.
  if (pos < spec.size() && (spec[pos] == '>' || spec[pos] == '<')) {
    char direction = spec[pos++];
    int range = 80;
    if (pos < spec.size() && isAsciiDigit(spec[pos]) && !readNumber(spec, pos, range)) return false;
    if (range > 99) return false;
    centuryFuture_ = direction == '>' ? range : 100 - range;
  }
  if (pos < spec.size() && toLowerAscii(spec[pos]) == 'b') blankWhenZero_ = true, ++pos;
  if (pos != spec.size()) return false;
  pattern_ = dateLayout(format_);
  width_ = layoutWidth(pattern_, 'Y');
  return true;
}

bool Picture::parseTime(std::string_view spec) {
  std::size_t pos = 0;
  if (spec.size() > 1 && spec[0] == '0') zeroFill_ = true, ++pos;
  if (!readNumber(spec, pos, format_) || !timeLayout(format_)) return false;
  if (format_ == 7 || format_ == 8) zeroFill_ = true;
  separator_ = ':';
  if (pos < spec.size() && separatorOf(spec[pos], separator_)) ++pos;
  if (pos < spec.size() && toLowerAscii(spec[pos]) == 'b') blankWhenZero_ = true, ++pos;
  if (pos != spec.size()) return false;
  pattern_ = timeLayout(format_);
  width_ = layoutWidth(pattern_, 0);
  return true;
}

bool Picture::parsePattern(std::string_view spec) {
  // The pattern ends at its closing "p", which only a "B" may follow.
  std::string_view body = spec;
  if (!body.empty() && toLowerAscii(body.back()) == 'b' && body.size() >= 2 && toLowerAscii(body[body.size() - 2]) == 'p') {
    blankWhenZero_ = true;
    body.remove_suffix(1);
  }
  if (body.empty() || toLowerAscii(body.back()) != 'p') return false;
  body.remove_suffix(1);
  pattern_ = std::string(body);
  width_ = static_cast<int>(textLength(pattern_));
  characterPattern_ = pattern_.find('x') != std::string::npos;
  return pattern_.find_first_of("#<x") != std::string::npos;
}

Value Picture::read(std::string_view text) const {
  if (kind_ != Kind::Number && kind_ != Kind::Date && kind_ != Kind::Time) return Value(text);
  const std::string_view written = trim(text);
  if (const std::optional<WrittenMoment> moment = writtenMoment(written)) {
    if (kind_ == Kind::Date) return Value(moment->date);
    if (kind_ == Kind::Time) return Value(moment->time);
    return Value(moment->hasDate ? moment->date : moment->time);
  }
  if (kind_ == Kind::Number && writtenScientific(written)) return Value(std::strtod(std::string(written).c_str(), nullptr));
  return Value(text);
}

std::string Picture::format(const Value& value) const {
  // A date, a time or a number written as text is shown as the value it
  // writes, never as the digits it happens to begin with.
  if (value.isText() && (kind_ == Kind::Number || kind_ == Kind::Date || kind_ == Kind::Time)) {
    const Value written = read(value.toText());
    if (!written.isText()) return format(written);
  }
  switch (kind_) {
    case Kind::String:
      return pad(value.toText(), static_cast<std::size_t>(width_));
    case Kind::Number:
      return formatNumber(value);
    case Kind::Date:
      return formatDate(value);
    case Kind::Time:
      return formatTime(value);
    case Kind::Pattern:
      return formatPattern(value);
  }
  return {};
}

std::optional<Value> Picture::deformat(std::string_view text) const {
  switch (kind_) {
    case Kind::String:
      // The entry holds no more than the picture shows.
      return Value(clipTo(text, static_cast<std::size_t>(width_)));
    case Kind::Number:
      return deformatNumber(text);
    case Kind::Date:
      return deformatDate(text);
    case Kind::Time:
      return deformatTime(text);
    case Kind::Pattern:
      return deformatPattern(text);
  }
  return std::nullopt;
}

std::string Picture::formatNumber(const Value& value) const {
  if (value.kind() == Value::Kind::Real) return hashes(width_);
  Decimal number;
  try {
    number = value.toDecimal().rounded(places_);
  } catch (const DecimalOverflow&) {
    return hashes(width_);
  }
  if (number.isZero() && blankWhenZero_) return blanks(width_);
  // Without a sign in the picture a negative shows its magnitude, as the
  // runtime's number pictures do.
  bool negative = number.isNegative() && (leadingSign_ != 0 || trailingSign_ != 0);
  // The places are padded here rather than by the decimal itself, which
  // cannot scale a large whole part to many places within its 38 digits.
  std::string whole = number.abs().toText();
  std::string fraction;
  if (std::size_t point = whole.find('.'); point != std::string::npos) {
    fraction = whole.substr(point + 1);
    whole.resize(point);
  }
  fraction.resize(static_cast<std::size_t>(places_), '0');
  std::string grouped;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    if (grouping_ != 0 && i > 0 && (whole.size() - i) % 3 == 0) grouped.push_back(grouping_);
    grouped.push_back(whole[i]);
  }
  std::string body = grouped;
  if (places_ > 0) {
    if (decimalPoint_ != 0) body.push_back(decimalPoint_);
    body.append(fraction);
  }
  std::string prefix;
  std::string suffix;
  if (negative && leadingSign_ != 0) prefix = leadingSign_;
  if (trailingSign_ != 0) suffix = negative ? std::string(1, trailingSign_) : " ";
  if (!currency_.empty()) {
    if (currencyAfter_) suffix += currency_;
    else if (fill_ == '0' || fill_ == '*') prefix = currency_ + prefix;
    else body.insert(0, currency_);
  }
  int used = static_cast<int>(textLength(prefix) + textLength(body) + textLength(suffix));
  if (used > width_) return hashes(width_);
  auto free = static_cast<std::size_t>(width_ - used);
  // Zeros and asterisks fill between the sign and the digits; blanks go first.
  if (fill_ == '0' || fill_ == '*') return prefix + std::string(free, fill_) + body + suffix;
  return std::string(free, ' ') + prefix + body + suffix;
}

std::optional<Value> Picture::deformatNumber(std::string_view text) const {
  std::string_view entry = trim(text);
  if (!currency_.empty()) {
    std::size_t at = entry.find(currency_);
    if (at != std::string_view::npos) {
      std::string withoutCurrency(entry.substr(0, at));
      withoutCurrency.append(entry.substr(at + currency_.size()));
      return deformatNumber(withoutCurrency);
    }
  }
  if (entry.empty()) return Value(0);
  std::optional<std::string> written;
  if (decimalPoint_ == ',' || (decimalPoint_ == '.' && grouping_ == ',')) {
    written = personsNumber(entry, decimalPoint_, decimalPoint_ == ',' ? '.' : ',');
    if (!written) return std::nullopt;
    entry = *written;
  }
  bool negative = false;
  std::string number;
  for (std::size_t i = 0; i < entry.size(); ++i) {
    char c = entry[i];
    bool atEdge = i == 0 || i + 1 == entry.size();
    if ((c == '-' || c == '(' || c == ')') && atEdge) {
      if (leadingSign_ == 0 && trailingSign_ == 0) return std::nullopt;
      negative = true;
      continue;
    }
    if (c == '+' && i == 0) continue;
    if (c == ' ' || (fill_ == '*' && c == '*')) continue;
    if (decimalPoint_ != 0 && c == decimalPoint_) {
      number.push_back('.');
      continue;
    }
    if (grouping_ != 0 && c == grouping_) continue;
    number.push_back(c);
  }
  auto parsed = Decimal::parse(number);
  if (!parsed || parsed->isNegative()) return std::nullopt;
  Decimal result = *parsed;
  // With an implied point the places are the last digits typed.
  if (decimalPoint_ == 0 && places_ > 0) {
    if (result.scale() != 0) return std::nullopt;
    result = Decimal::fromScaled(result.coefficient(), places_);
  }
  return Value(negative ? -result : result);
}

std::string Picture::formatDate(const Value& value) const {
  std::int32_t date = value.toLong();
  if (date == 0) return blanks(width_);
  YearMonthDay ymd = ymdFromDate(date);
  if (ymd.year == 0) return hashes(width_);
  std::string result;
  bool first = true;
  for (char part : pattern_) {
    switch (part) {
      case 'd':
        result += twoDigits(ymd.day, zeroFill_ || !first);
        break;
      case 'm':
        result += twoDigits(ymd.month, zeroFill_ || !first);
        break;
      case 'y':
        result += twoDigits(ymd.year % 100, true);
        break;
      case 'Y':
        result += fourDigits(ymd.year);
        break;
      case '/':
        result.push_back(separator_);
        break;
    }
    first = false;
  }
  return result;
}

std::optional<Value> Picture::deformatDate(std::string_view text) const {
  std::string_view entry = trim(text);
  if (entry.empty()) return Value(0);
  auto groups = digitGroups(entry);
  if (!groups || groups->empty()) return std::nullopt;
  std::string parts;
  for (char c : pattern_)
    if (c != '/') parts.push_back(c);
  std::vector<std::string> values;
  if (groups->size() == parts.size()) {
    values = *groups;
  } else if (groups->size() == 1) {
    // Digits typed without separators are cut by the picture's own widths; a
    // four-digit year may also be typed with two.
    const std::string& digits = groups->front();
    std::size_t full = 0;
    for (char c : parts) full += c == 'Y' ? 4 : 2;
    bool shortYear = digits.size() + 2 == full && parts.find('Y') != std::string::npos;
    if (digits.size() != full && !shortYear) return std::nullopt;
    std::size_t pos = 0;
    for (char c : parts) {
      std::size_t length = c == 'Y' && !shortYear ? 4 : 2;
      values.push_back(digits.substr(pos, length));
      pos += length;
    }
  } else {
    return std::nullopt;
  }
  int year = 0, month = 0, day = 1;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string& v = values[i];
    if (v.size() > 4) return std::nullopt;
    switch (parts[i]) {
      case 'd':
        day = toInt(v);
        break;
      case 'm':
        month = toInt(v);
        break;
      case 'y':
      case 'Y':
        year = v.size() <= 2 ? fullYear(toInt(v), centuryFuture_) : toInt(v);
        break;
    }
  }
  if (!isValidDate(year, month, day)) return std::nullopt;
  return Value(dateFromYmd(year, month, day));
}

std::string Picture::formatTime(const Value& value) const {
  std::int32_t time = value.toLong();
  if (time == 0) return blanks(width_);
  if (time < kMidnight || time > kLastTime) return hashes(width_);
  TimeOfDay t = hmsFromTime(time);
  bool twelveHour = pattern_.find('X') != std::string::npos;
  int hours = twelveHour ? (t.hours % 12 == 0 ? 12 : t.hours % 12) : t.hours;
  std::string result;
  for (char part : pattern_) {
    switch (part) {
      case 'h':
        result += twoDigits(hours, zeroFill_);
        break;
      case 'm':
        result += twoDigits(t.minutes, true);
        break;
      case 's':
        result += twoDigits(t.seconds, true);
        break;
      case 'X':
        result += t.hours < 12 ? "AM" : "PM";
        break;
      case ':':
        result.push_back(separator_);
        break;
    }
  }
  return result;
}

std::optional<Value> Picture::deformatTime(std::string_view text) const {
  std::string entry(upper(trim(text)));
  if (entry.empty()) return Value(0);
  // An AM or PM mark sets the half of the day on any time picture.
  int half = -1;
  auto mark = entry.find_first_of("AP");
  if (mark != std::string::npos) {
    std::string_view rest = trim(std::string_view(entry).substr(mark));
    if (rest != "AM" && rest != "PM" && rest != "A" && rest != "P") return std::nullopt;
    half = rest.front() == 'A' ? 0 : 1;
    entry.resize(mark);
  }
  auto groups = digitGroups(entry);
  if (!groups || groups->empty() || groups->size() > 4) return std::nullopt;
  std::vector<int> parts;
  if (groups->size() == 1) {
    // Digits typed without separators: hh, hmm, hhmm, hmmss or hhmmss.
    const std::string& digits = groups->front();
    if (digits.size() > 6) return std::nullopt;
    std::size_t hourDigits = digits.size() % 2 == 1 ? 1 : 2;
    if (digits.size() <= 2) hourDigits = digits.size();
    parts.push_back(toInt(digits.substr(0, hourDigits)));
    for (std::size_t pos = hourDigits; pos < digits.size(); pos += 2) parts.push_back(toInt(digits.substr(pos, 2)));
  } else {
    for (const std::string& group : *groups) {
      if (group.size() > 2) return std::nullopt;
      parts.push_back(toInt(group));
    }
  }
  parts.resize(4, 0);
  int hours = parts[0];
  if (half >= 0) {
    if (hours < 1 || hours > 12) return std::nullopt;
    hours = hours % 12 + (half == 1 ? 12 : 0);
  }
  std::int32_t time = timeFromHms(hours, parts[1], parts[2], parts[3]);
  if (time == 0) return std::nullopt;
  return Value(time);
}

std::string Picture::formatPattern(const Value& value) const {
  if (characterPattern_) return formatCharacters(value);
  // A text gives its digits in order, so that a number kept as text (a CUIT)
  // shows whether or not it was stored with the pattern's literals.
  std::string digits;
  if (value.isText()) {
    for (char c : value.toText())
      if (isAsciiDigit(c)) digits.push_back(c);
  } else {
    if (value.kind() == Value::Kind::Real) return hashes(width_);
    digits = value.toDecimal().abs().truncated(0).toText();
  }
  std::size_t firstNonZero = digits.find_first_not_of('0');
  digits = firstNonZero == std::string::npos ? std::string() : digits.substr(firstNonZero);
  if (digits.empty() && blankWhenZero_) return blanks(width_);
  std::size_t positions = 0;
  for (char c : pattern_)
    if (c == '#' || c == '<') ++positions;
  if (digits.size() > positions) return hashes(width_);
  std::string result = pattern_;
  std::size_t next = digits.size();
  for (std::size_t i = result.size(); i-- > 0;) {
    char c = result[i];
    if (c != '#' && c != '<') continue;
    if (next > 0) result[i] = digits[--next];
    else result[i] = c == '#' ? '0' : ' ';
  }
  return result;
}

std::optional<Value> Picture::deformatPattern(std::string_view text) const {
  if (characterPattern_) return deformatCharacters(text);
  std::string_view entry = trim(text);
  if (entry.empty()) return Value(0);
  std::string digits;
  for (char c : entry) {
    if (isAsciiDigit(c)) {
      digits.push_back(c);
      continue;
    }
    if (c == ' ' || pattern_.find(c) != std::string::npos) continue;
    return std::nullopt;
  }
  std::size_t positions = 0;
  for (char c : pattern_)
    if (c == '#' || c == '<') ++positions;
  if (digits.empty() || digits.size() > positions) return std::nullopt;
  auto number = Decimal::parse(digits);
  if (!number) return std::nullopt;
  return Value(*number);
}

// A pattern of characters lays the text out from the left: a literal of the
// pattern is shown as itself and skipped in the text when the text has it
// there too, so that a text kept with its literals ("+54 9 11...") and one
// typed without them ("54 9 11...") read alike. nullopt when a position
// refuses its character or the text does not fit.
std::optional<std::string> Picture::fillCharacters(std::string_view text) const {
  std::string result;
  std::size_t next = 0;
  for (char c : pattern_) {
    bool position = c == 'x' || c == '#' || c == '<';
    if (!position) {
      if (next < text.size() && text[next] == c) ++next;
      result.push_back(c);
      continue;
    }
    if (next >= text.size()) {
      result.push_back(' ');
      continue;
    }
    char entered = text[next++];
    if (c != 'x' && !isAsciiDigit(entered) && entered != ' ') return std::nullopt;
    result.push_back(entered);
  }
  if (next < text.size()) return std::nullopt;
  return result;
}

std::string Picture::formatCharacters(const Value& value) const {
  std::string text = value.toText();
  std::string_view shown = clip(text);
  if (shown.empty() && blankWhenZero_) return blanks(width_);
  auto filled = fillCharacters(shown);
  return filled ? *filled : hashes(width_);
}

std::optional<Value> Picture::deformatCharacters(std::string_view text) const {
  std::string_view entry = trim(text);
  if (entry.empty()) return Value(std::string());
  auto filled = fillCharacters(entry);
  if (!filled) return std::nullopt;
  return Value(std::string(clip(*filled)));
}

}  // namespace kantova::runtime
