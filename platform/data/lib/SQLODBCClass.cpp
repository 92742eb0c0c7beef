#include "platform/data/lib/SQLODBCClass.h"

#include "platform/data/lib/StatementRunner.h"

namespace kantova::data {

thread_local SQLODBCClass SQL;

runtime::Byte SQLODBCClass::EXEC(std::string_view statement) { return EXEC(statement, BoundValues{}); }

runtime::Byte SQLODBCClass::EXEC(std::string_view statement, const BoundValues& values) {
  StatementAnswer answer = StatementRunner::run(statement, false, toSqlParams(values));
  rows_ = std::move(answer.rows);
  columns_ = answer.columns;
  next_ = 0;
  current_ = false;
  errorText_ = std::move(answer.errorText);
  return answer.ok ? 0 : 1;
}

runtime::Byte SQLODBCClass::NEXT() {
  if (next_ >= rows_.size()) {
    current_ = false;
    return 1;
  }
  ++next_;
  current_ = true;
  return 0;
}

std::string SQLODBCClass::COL(int n) const {
  if (!current_ || n < 1) return {};
  const std::vector<std::string>& row = rows_[next_ - 1];
  if (static_cast<std::size_t>(n) > row.size()) return {};
  return row[n - 1];
}

std::string SQLODBCClass::FETCH(std::string_view statement, int column) {
  return FETCH(statement, BoundValues{}, column);
}

std::string SQLODBCClass::FETCH(std::string_view statement, const BoundValues& values, int column) {
  StatementAnswer answer = StatementRunner::run(statement, false, toSqlParams(values));
  errorText_ = std::move(answer.errorText);
  if (!answer.ok || answer.rows.empty() || column < 1) return {};
  const std::vector<std::string>& row = answer.rows.front();
  if (static_cast<std::size_t>(column) > row.size()) return {};
  return row[column - 1];
}

}  // namespace kantova::data
