#include "platform/runtime/base/ExportSignature.h"

#include <cctype>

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
