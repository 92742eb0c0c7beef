/*
 * Replaces each marked expression in a statement with the SQL its callback returns, scanning left
 * to right so that the bound values gather in the order of their marks.
 */
#include "reports/engine/FilterExpressions.h"

#include "frame/services/DbgLog.h"
#include "platform/runtime/values/Text.h"

namespace kantova::reports {

namespace {

constexpr std::string_view kMarker = "@@";

std::string lengthOf(std::string_view text) { return std::to_string(runtime::clip(text).size()); }

}  // namespace

CompletedStatement completeFilterExpressions(std::string_view statement, const ExpressionSql& sql) {
  CompletedStatement done{std::string(runtime::clip(statement)), {}};
  frame::Dbg_Log("Query Reporte Dinámico antes parse: " + done.sql);
  frame::Dbg_Log("Query Reporte Dinámico antes parse long: " + lengthOf(done.sql));
  frame::Dbg_Log("Query Reporte Dinámico antes loop: " + lengthOf(done.sql));
  std::size_t from = 0;
  for (;;) {
    frame::Dbg_Log("Query Reporte Dinámico tam: " + lengthOf(done.sql));
    const std::size_t open = done.sql.find(kMarker, from);
    const std::size_t close = open == std::string::npos ? std::string::npos : done.sql.find(kMarker, open + 2);
    const std::string expression =
        close == std::string::npos ? std::string() : done.sql.substr(open + 2, close - open - 2);
    frame::Dbg_Log("Query Reporte Dinámico betweenVal: " + expression);
    // An absent marker, one without its pair and a pair with nothing between all arrive here as
    // empty text.
    if (expression.empty()) break;
    std::string replacement;
    if (sql(runtime::clip(expression), replacement, done.values) != 0) {
      // Resumes after the closing marker, which would otherwise be taken as the opening of another
      // expression.
      from = close + 2;
      continue;
    }
    const std::string_view inserted = runtime::clip(replacement);
    // In "a = @@X@@" open is 4 and close is 7, so 7 + 2 - 4 = 5 characters are replaced; with "?"
    // the search resumes at 5.
    done.sql.replace(open, close + 2 - open, inserted);
    from = open + inserted.size();
  }
  frame::Dbg_Log("Query Reporte Dinámico despues parse: " + lengthOf(done.sql) + " " + done.sql);
  return done;
}

}  // namespace kantova::reports
