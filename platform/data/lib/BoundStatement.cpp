#include "platform/data/lib/BoundStatement.h"

#include "platform/runtime/base/SecretMask.h"

namespace kantova::data {

std::string traceText(std::string_view sql, const db::SqlParams& params) {
  std::string text;
  text.reserve(sql.size());
  std::size_t next = 0;
  bool quoted = false;
  for (char c : sql) {
    if (c == '\'') quoted = !quoted;
    if (c == '?' && !quoted && next < params.size()) {
      text += params[next++].toLogText();
      continue;
    }
    text += c;
  }
  return runtime::SecretMask::mask(text);
}

BoundStatement& BoundStatement::add(std::string_view piece) {
  sql += piece;
  return *this;
}

BoundStatement& BoundStatement::add(std::string_view piece, BoundValue value) {
  sql += piece;
  values.push_back(std::move(value));
  return *this;
}

std::string BoundStatement::traceText() const { return data::traceText(sql, toSqlParams(values)); }

SqlCondition& SqlCondition::add(std::string_view piece) {
  sql += piece;
  return *this;
}

SqlCondition& SqlCondition::add(std::string_view piece, runtime::Value value) {
  sql += piece;
  params.push_back(std::move(value));
  return *this;
}

void SqlCondition::append(std::string_view joiner, const SqlCondition& other) {
  if (other.empty()) return;
  if (!sql.empty()) sql += joiner;
  sql += other.sql;
  params.insert(params.end(), other.params.begin(), other.params.end());
}

std::string SqlCondition::traceText() const {
  db::SqlParams bound;
  bound.reserve(params.size());
  for (const runtime::Value& value : params) bound.push_back(BoundValue(value).sqlValue());
  return data::traceText(sql, bound);
}

}  // namespace kantova::data
