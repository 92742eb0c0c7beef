#include "platform/runtime/base/ExportSignature.h"

#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <system_error>

#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {

namespace {

using Kind = ExportParameter::Kind;

// The type codes, longest first so that "sb" is not read as "s" then "b".
struct TypeCode {
  std::string_view code;
  Kind kind;
};

constexpr TypeCode kCodes[] = {
    {"sb", Kind::Text},   {"sc", Kind::Text},   {"sp", Kind::Text},   {"bd", Kind::Date},
    {"bt", Kind::Time},   {"Bq", Kind::Queue},  {"Uc", Kind::Number}, {"Us", Kind::Number},
    {"Ul", Kind::Number}, {"l", Kind::Number},  {"s", Kind::Number},  {"d", Kind::Number},
    {"f", Kind::Number},  {"e", Kind::Number},  {"c", Kind::Text},
};

// A text without the blanks around it.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The range of a whole-number type's code; nullopt for the other types.
struct WholeRange {
  std::string_view name;
  long long lowest;
  long long highest;
};

std::optional<WholeRange> wholeRange(std::string_view code) {
  if (code == "l") return WholeRange{"LONG", INT32_MIN, INT32_MAX};
  if (code == "s") return WholeRange{"SHORT", INT16_MIN, INT16_MAX};
  if (code == "Uc") return WholeRange{"BYTE", 0, UINT8_MAX};
  if (code == "Us") return WholeRange{"USHORT", 0, UINT16_MAX};
  if (code == "Ul") return WholeRange{"ULONG", 0, UINT32_MAX};
  return std::nullopt;
}

// Whether a text stands for a whole number within the range: blanks around
// it, a sign, digits, and places that the conversion drops; a blank text is 0.
bool withinRange(std::string_view text, const WholeRange& range) {
  text = trimmed(text);
  if (text.empty()) return true;
  bool negative = false;
  if (text.front() == '-' || text.front() == '+') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const std::size_t point = text.find('.');
  std::string_view whole = text.substr(0, point);
  std::string_view places = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  if (whole.empty() && places.empty()) return false;
  for (std::string_view part : {whole, places})
    for (char c : part)
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);
  if (whole.size() > 18) return false;
  long long value = 0;
  for (char c : whole) value = value * 10 + (c - '0');
  if (negative) value = -value;
  return value >= range.lowest && value <= range.highest;
}

// Whether a text stands for a REAL (or, with `shortReal`, an SREAL) as the
// conversion reads it: a blank text is 0; otherwise a sign, digits and a
// point, nothing after them (an exponent would be dropped: "1e999" reads 1),
// and no larger than the type holds.
bool isReal(std::string_view text, bool shortReal) {
  text = trimmed(text);
  if (text.empty()) return true;
  if (!isNumericText(text)) return false;
  if (text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Too small reads as 0, which is what the conversion gives; too large has
    // a whole part other than zeros.
    const std::string_view whole = text.substr(text.front() == '-' ? 1 : 0);
    return whole.find_first_not_of('0') >= whole.find('.');
  }
  return !shortReal || std::fabs(value) <= FLT_MAX;
}

// Whether a text stands for a DECIMAL: a blank text is 0; otherwise a number
// of at most the decimal's digits.
bool isDecimal(std::string_view text) {
  return trimmed(text).empty() || Decimal::parse(text).has_value();
}

// Reads `length` digits at `at` of a text; nullopt when one is no digit.
std::optional<int> digitsAt(std::string_view text, std::size_t at, std::size_t length) {
  int value = 0;
  for (std::size_t i = at; i < at + length; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// The day number a date argument stands for: a day number itself (0 for no
// date, a blank text too), or a day written "dd/mm/yyyy" or "yyyy-mm-dd";
// nullopt for anything else, a day that does not exist included.
std::optional<std::int32_t> dateArgument(std::string_view text) {
  text = trimmed(text);
  if (text.empty()) return 0;
  if (text.size() == 10 && ((text[2] == '/' && text[5] == '/') || (text[4] == '-' && text[7] == '-'))) {
    const bool dayFirst = text[2] == '/';
    const std::optional<int> day = dayFirst ? digitsAt(text, 0, 2) : digitsAt(text, 8, 2);
    const std::optional<int> month = dayFirst ? digitsAt(text, 3, 2) : digitsAt(text, 5, 2);
    const std::optional<int> year = dayFirst ? digitsAt(text, 6, 4) : digitsAt(text, 0, 4);
    if (!day || !month || !year || !isValidDate(*year, *month, *day)) return std::nullopt;
    return dateFromYmd(*year, *month, *day);
  }
  if (text.size() > 7) return std::nullopt;
  const std::optional<int> number = digitsAt(text, 0, text.size());
  if (!number || (*number != 0 && (*number < kFirstDate || *number > kLastDate))) return std::nullopt;
  return *number;
}

// What an argument of a real, decimal or date type must be, for the message
// that refuses one; nullptr when the text is right for its type.
const char* refusedReason(const ExportParameter& parameter, std::string_view text) {
  const std::string& code = parameter.code;
  if (code == "d" && !isReal(text, false)) return "un REAL (un número como -1234.56, sin exponente)";
  if (code == "f" && !isReal(text, true))
    return "un SREAL (un número como -1234.56, sin exponente, de valor absoluto hasta 3.4e38)";
  if (code == "e" && !isDecimal(text)) return "un DECIMAL (un número como -1234.56, de hasta 38 cifras)";
  if (parameter.kind == Kind::Date && !dateArgument(text))
    return "una DATE (dd/mm/aaaa, aaaa-mm-dd o un número de día de 4 a 2994626; 0 es ninguna)";
  return nullptr;
}

}  // namespace

std::vector<ExportParameter> exportParameters(std::string_view signature) {
  std::vector<ExportParameter> parameters;
  std::size_t i = 0;
  if (!signature.empty() && signature[0] == 'F')
    i = 1;
  while (i < signature.size()) {
    ExportParameter parameter;
    while (i < signature.size() && (signature[i] == 'O' || signature[i] == 'R')) {
      (signature[i] == 'O' ? parameter.omittable : parameter.byReference) = true;
      ++i;
    }
    if (i >= signature.size())
      break;
    if (std::isdigit(static_cast<unsigned char>(signature[i]))) {
      // A class: its name's length, then the name.
      std::size_t length = 0;
      while (i < signature.size() && std::isdigit(static_cast<unsigned char>(signature[i])))
        length = length * 10 + static_cast<std::size_t>(signature[i++] - '0');
      i += length;
      parameter.kind = Kind::Object;
      parameters.push_back(parameter);
      continue;
    }
    std::size_t used = 1;
    parameter.kind = Kind::Text;
    for (const TypeCode& code : kCodes) {
      if (signature.substr(i, code.code.size()) == code.code) {
        parameter.kind = code.kind;
        parameter.code = std::string(code.code);
        used = code.code.size();
        break;
      }
    }
    i += used;
    parameters.push_back(parameter);
  }
  return parameters;
}

bool completeExportArgs(const ExportEntry& entry, ExportArgs& args, std::string& error) {
  const std::vector<ExportParameter> parameters = exportParameters(entry.signature());
  if (args.size() > parameters.size()) {
    error = entry.name + " lleva " + std::to_string(parameters.size()) +
            (parameters.size() == 1 ? " argumento" : " argumentos") + " y se dieron " + std::to_string(args.size());
    return false;
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string refused = entry.name + ": el argumento " + std::to_string(i + 1) + " (\"" + args[i] + "\") no es ";
    if (const std::optional<WholeRange> range = wholeRange(parameters[i].code)) {
      if (withinRange(args[i], *range))
        continue;
      error = refused + "un " + std::string(range->name) + " (de " + std::to_string(range->lowest) + " a " +
              std::to_string(range->highest) + ")";
      return false;
    }
    if (const char* reason = refusedReason(parameters[i], args[i])) {
      error = refused + reason;
      return false;
    }
    // A written day reaches the procedure as its day number, which is what
    // every procedure taking a date reads.
    if (parameters[i].kind == Kind::Date)
      args[i] = std::to_string(*dateArgument(args[i]));
  }
  for (std::size_t i = args.size(); i < parameters.size(); ++i) {
    const Kind kind = parameters[i].kind;
    args.push_back(kind == Kind::Number || kind == Kind::Date || kind == Kind::Time ? "0" : "");
  }
  return true;
}

std::string exportAnswer(std::string_view result, const std::vector<std::string>& references) {
  std::string answer(result);
  for (const std::string& value : references) {
    answer += '\n';
    for (char c : value)
      answer += (c == '\n' || c == '\r') ? ' ' : c;
  }
  return answer;
}

std::vector<std::string> exportAnswerParts(std::string_view answer) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = answer.find('\n', start);
    parts.emplace_back(answer.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos)
      return parts;
    start = end + 1;
  }
}

}  // namespace kantova::runtime
