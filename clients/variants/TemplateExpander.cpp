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
  std::string result = expandTemplate(
      text, [](std::string_view mark) { return runtime::Expression::evaluateText(mark); },
      [](const std::string& line) { frame::Dbg_Log(line); });
  data::FORMULAS_DESBINDEAR();
  if (const std::string_view kept = runtime::clipTo(result, kExpandedWidth); kept.size() < result.size())
    result.resize(kept.size());
  return result;
}

}  // namespace kantova::clients
