#include "clients/variants/TemplateExpander.h"

#include "frame/services/DbgLog.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/ErrorClass.h"
#include "platform/data/lib/Formulas.h"
#include "platform/runtime/expr/Expression.h"
#include "platform/runtime/values/Text.h"

namespace kantova::clients {

namespace {

std::string_view clipped(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

// Whether a template is a rich-text source, as the template editor writes
// one: "{\rtf" after any leading blanks and line breaks.
bool isRichText(std::string_view text) {
  const std::size_t start = text.find_first_not_of(" \r\n\t");
  return start != std::string_view::npos && text.substr(start, 5) == "{\\rtf";
}

// A value as the text of a rich-text source: its backslashes and braces
// escaped, so that a name like "Núñez {Sur} \par C:\Datos" prints as it
// is written, and each of its line breaks a line break of the page.
std::string richTextOf(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += c;
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < value.size() && value[i + 1] == '\n') ++i;
      out += "{\\line}";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string expandTemplate(std::string_view text, const MarkEvaluator& evaluate, const ScanTrace& trace) {
  std::string result;
  result.reserve(text.size());
  bool inMark = false;
  bool expression = false;
  std::size_t markStart = 0;  // where the mark's text begins in `text`
  const auto close = [&](std::size_t markEnd) {
    const std::string_view mark = clipped(text.substr(markStart, markEnd - markStart));
    if (trace) trace("Loc:Campo: ->" + std::string(mark) + "<-");
    const std::string value = evaluate(mark);
    const std::string_view shown = clipped(value);
    if (trace) trace("Loc:Dato: ->" + std::string(shown) + "<-");
    result.append(shown);
    inMark = false;
    expression = false;
  };
  const std::size_t size = text.size();
  for (std::size_t i = 0; i < size; ++i) {
    const char c = text[i];
    const bool hasNext = i + 1 < size;
    if (!inMark) {
      // Text runs to the next "%" are copied in one piece.
      if (c != '%') {
        const std::size_t next = text.find('%', i);
        const std::size_t end = next == std::string_view::npos ? size : next;
        result.append(text.substr(i, end - i));
        i = end - 1;
        continue;
      }
      inMark = true;
      expression = hasNext && text[i + 1] == '"';
      if (expression) ++i;
      markStart = i + 1;
      continue;
    }
    if (expression && c == '"' && hasNext && text[i + 1] == '%') {
      close(i);
      ++i;
      continue;
    }
    if (c == '%') {
      close(i);
      continue;
    }
    if (!expression && (c == ' ' || c == '\r' || c == '\n')) {
      if (trace) trace("ENTRO ELSIF");
      result += '%';
      result.append(clipped(text.substr(markStart, i - markStart)));
      result += c;
      inMark = false;
    }
  }
  if (inMark) {
    result += expression ? "%\"" : "%";
    result.append(clipped(text.substr(markStart)));
  }
  return result;
}

std::string FORMULADOR(std::string_view text) {
  frame::Dbg_Log("Ingreso al Procedimiento: " + classlib::AppErrors().GetProcedureName());
  data::FORMULAS_BINDEAR();
  // A value is text: in a rich-text template it is written as rich text,
  // never read as the template's own control words.
  const bool richText = isRichText(text);
  std::string result = expandTemplate(
      text,
      [richText](std::string_view mark) {
        std::string value = runtime::Expression::evaluateText(mark);
        return richText ? richTextOf(clipped(value)) : value;
      },
      [](const std::string& line) { frame::Dbg_Log(line); });
  data::FORMULAS_DESBINDEAR();
  if (const std::string_view kept = runtime::clipTo(result, kExpandedWidth); kept.size() < result.size())
    result.resize(kept.size());
  return result;
}

}  // namespace kantova::clients
