#include "platform/runtime/base/ExportSignature.h"

#include <cctype>
#include <cstdint>
#include <optional>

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
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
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
    const std::optional<WholeRange> range = wholeRange(parameters[i].code);
    if (!range || withinRange(args[i], *range))
      continue;
    error = entry.name + ": el argumento " + std::to_string(i + 1) + " (\"" + args[i] + "\") no es un " +
            std::string(range->name) + " (de " + std::to_string(range->lowest) + " a " +
            std::to_string(range->highest) + ")";
    return false;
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
