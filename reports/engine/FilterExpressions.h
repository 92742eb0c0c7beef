#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/data/lib/BoundValue.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::reports {

/// A band's statement with its filter expressions replaced: the text to run
/// and the values of the "?" marks the replacements put in, in order.
struct CompletedStatement {
  std::string sql;
  data::BoundValues values;
};

/// Gives the SQL that replaces one filter expression (XCAMPOS:VALORSQL):
/// 0 with the replacement, which may add bound values; non-zero when the
/// expression names nothing.
using ExpressionSql = std::function<runtime::Byte(std::string_view expression, std::string& replacement,
                                                  data::BoundValues& values)>;

/// Replaces the filter expressions of a band's statement, each written
/// between two "@@" markers, by what `sql` gives for it. The search goes on
/// after each replacement, so a replacement that holds markers of its own is
/// never read again. An empty expression ("@@@@") or a marker without its
/// pair ends the search: it and everything after it stay as written. An
/// expression that names nothing stays as written too, so the engine refuses
/// the statement and the user is told. Writes the trace lines of the parse.
CompletedStatement completeFilterExpressions(std::string_view statement, const ExpressionSql& sql);

}  // namespace kantova::reports
