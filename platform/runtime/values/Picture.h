#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/values/Value.h"

namespace kantova::runtime {

/// A display picture of the runtime, parsed once from its text and reusable:
/// format() turns a value into the text a control, a report or a statement
/// shows; deformat() reads such a text back into a value.
///
/// Forms understood (letters in either case, the leading "@" optional):
/// - `@s<width>`: text of that many characters, cut or padded with blanks.
/// - `@n[sign][fill]<width>[grouping][places][sign][B]`: a number right-aligned
///   in <width> positions, counting sign, grouping and decimal separator.
///   sign: "-" before the width for a leading minus, "-" after the places for
///   a trailing one, "(" and ")" for parentheses; without a sign the absolute
///   value is shown. fill: "0" leading zeros, "_" leading blanks, "*" leading
///   asterisks; a fill drops the default grouping. grouping: "," by default,
///   "." periods, "_" blanks. places: ".d" with a decimal point, "`d" with a
///   decimal comma (then periods group by default), "vd" an implied point.
///   "B" shows zero as blanks. A number that does not fit shows "#" in every
///   position.
/// - `@d[0]<n>[separator][B]`: a date number; n = 1 mm/dd/yy, 2 mm/dd/yyyy,
///   5 dd/mm/yy, 6 dd/mm/yyyy, 9 yy/mm/dd, 10 yyyy/mm/dd, 11 yymmdd,
///   12 yyyymmdd, 13 mm/yy, 14 mm/yyyy, 15 yy/mm, 16 yyyy/mm, 17 the short date
///   of this suite's locale (dd/mm/yyyy). Separator "." "-" "_" (blank) or "`"
///   (comma) instead of "/". A leading "0" zero-fills the first part, which is
///   otherwise padded with a blank. No date (0) shows as blanks.
/// - `@t[0]<n>[separator][B]`: a time number; n = 1 hh:mm, 2 hhmm, 3 hh:mmXM,
///   4 hh:mm:ss, 5 hhmmss, 6 hh:mm:ssXM, 7 hh:mm and 8 hh:mm:ss of this suite's
///   locale (zero-filled). A leading "0" zero-fills the hours. No time (0)
///   shows as blanks.
/// - `@p<pattern>p[B]`: "#" a digit, "<" a digit shown as a blank while only
///   zeros precede it, any other character itself ("@P##-########-#PB").
///   A pattern with an "x" is a pattern of characters: "x" any character,
///   "#" and "<" a digit, filled from the left; its value is the text as
///   shown, literals included and trailing blanks dropped ("@P+xxxxPB" shows
///   and keeps "5491" as "+5491").
class Picture {
public:
  enum class Kind { String, Number, Date, Time, Pattern };

  /// The picture of a text, or nullopt when the text is not a picture this
  /// runtime knows.
  static std::optional<Picture> parse(std::string_view text);

  /// The picture of a text; throws std::invalid_argument ("Máscara inválida: "
  /// and the text) when it is not one, for pictures written in the code.
  explicit Picture(std::string_view text);

  Kind kind() const { return kind_; }
  /// The picture's text as given.
  const std::string& text() const { return text_; }
  /// Characters of a formatted value.
  int width() const { return width_; }
  /// Decimal places of a number picture; 0 for the others.
  int places() const { return places_; }

  /// The value as this picture shows it, always width() characters long. A
  /// text given to a number, date or time picture is first read as the value
  /// it writes (read()).
  std::string format(const Value& value) const;

  /// The value a text stands for when it meets this picture, as a row read
  /// from the database writes it: under a date picture a date
  /// ("2026-05-12", or a timestamp's date part) is that date; under a time
  /// picture a time ("14:30:00.0000", or a timestamp's time part) is that
  /// time, and a date alone no time; under a number picture a date or a time
  /// is the runtime's number for it and a number in scientific notation
  /// ("1.5e-05") that number. Any other text stays the text it is (a numeric
  /// text is then read as its number, a day number under a date picture), and
  /// so does every text under a text or pattern picture.
  Value read(std::string_view text) const;

  /// The value a user's text stands for under this picture: a text for @s, a
  /// number for the others (a date or time number for @d and @t). A blank text
  /// is the empty text, 0, no date or no time. nullopt when the text is not a
  /// valid entry (letters in a number, 31/02/2020, 25:00).
  std::optional<Value> deformat(std::string_view text) const;

private:
  Picture() = default;
  bool parseNumber(std::string_view spec);
  bool parseDate(std::string_view spec);
  bool parseTime(std::string_view spec);
  bool parsePattern(std::string_view spec);
  std::string formatNumber(const Value& value) const;
  std::string formatDate(const Value& value) const;
  std::string formatTime(const Value& value) const;
  std::string formatPattern(const Value& value) const;
  std::optional<Value> deformatNumber(std::string_view text) const;
  std::optional<Value> deformatDate(std::string_view text) const;
  std::optional<Value> deformatTime(std::string_view text) const;
  std::optional<Value> deformatPattern(std::string_view text) const;
  // Patterns of characters (with an "x").
  std::optional<std::string> fillCharacters(std::string_view text) const;
  std::string formatCharacters(const Value& value) const;
  std::optional<Value> deformatCharacters(std::string_view text) const;

  Kind kind_ = Kind::String;
  std::string text_;
  int width_ = 0;
  int places_ = 0;
  // Number pictures.
  char leadingSign_ = 0;   // '-' or '(' or 0
  char trailingSign_ = 0;  // '-' or ')' or 0
  char fill_ = 0;          // '0', '_', '*' or 0
  char grouping_ = 0;      // ',', '.', ' ' or 0 for none
  char decimalPoint_ = '.';  // '.', ',' or 0 for an implied point
  std::string currency_;
  bool currencyAfter_ = false;
  bool blankWhenZero_ = false;
  // Date and time pictures.
  int format_ = 0;
  bool zeroFill_ = false;
  char separator_ = 0;
  int centuryFuture_ = 19;  // a two-digit year is at most this many years ahead
  // The layout of a date or time picture, or the pattern of a pattern picture.
  std::string pattern_;
  bool characterPattern_ = false;
};

}  // namespace kantova::runtime
