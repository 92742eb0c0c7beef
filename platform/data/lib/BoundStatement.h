#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/lib/BoundValue.h"
#include "platform/db/SqlValue.h"
#include "platform/runtime/values/Value.h"

namespace kantova::data {

/// The line the debug trace shows for a statement: `sql` with each "?" mark
/// outside apostrophes replaced by its value as the statement log shows
/// values (texts between apostrophes, their apostrophes doubled), and every
/// secret masked. A mark without a value stays a "?".
std::string traceText(std::string_view sql, const db::SqlParams& params);

/// A statement built piece by piece: the text run, with a "?" for each value,
/// and the values in order. Only `sql` with `values` reaches the database;
/// traceText() is rendered from the two, so the trace and GLO:QUERY show what
/// ran and nothing else.
///
///   BoundStatement q;
///   q.add("SELECT Id FROM Productos WHERE Calle = ?", sector).add(" AND Activo = 1");
///   frame::Dbg_Log(q.traceText());
///   XRESP(q.sql, q.values);
struct BoundStatement {
  std::string sql;
  BoundValues values;

  /// Appends a piece without marks.
  BoundStatement& add(std::string_view piece);
  /// Appends a piece holding one "?" and the value it stands for.
  BoundStatement& add(std::string_view piece, BoundValue value);
  std::string traceText() const;
};

/// The same for the SQL condition of a list (PickerWindow::setSqlCondition,
/// BrowseClass::SetSqlFilter), whose values are the runtime's.
struct SqlCondition {
  std::string sql;
  std::vector<runtime::Value> params;

  bool empty() const { return sql.empty(); }
  SqlCondition& add(std::string_view piece);
  SqlCondition& add(std::string_view piece, runtime::Value value);
  /// Appends `other` after `joiner` (nothing before it when this is empty).
  void append(std::string_view joiner, const SqlCondition& other);
  std::string traceText() const;
};

}  // namespace kantova::data
