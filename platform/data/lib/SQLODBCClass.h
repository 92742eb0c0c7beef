#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/lib/BoundValue.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::data {

/// The statement object of the data library (the `SQL` object): runs one
/// statement on the calling thread's connection and reads its answer row by
/// row, column by number. Statements are written in SQL Server's form and
/// rendered for the connection's engine; a statement inside TRANS_ABRIR and
/// TRANS_CERRAR is part of that transaction.
///
/// A refused statement never throws: EXEC answers non-zero and errorText()
/// keeps the engine's text for the caller's message.
///
///   if (SQL.EXEC(query) == 0)
///     while (SQL.NEXT() == 0) use(SQL.COL(1), SQL.COL(2));
class SQLODBCClass {
public:
  /// Runs a statement. 0 on success; any other value when the engine refused
  /// it. The answer's rows, if any, are read with NEXT and COL; the previous
  /// answer is dropped either way.
  runtime::Byte EXEC(std::string_view statement);
  /// The same for a statement with "?" marks, whose values are bound in order.
  runtime::Byte EXEC(std::string_view statement, const BoundValues& values);
  /// Steps to the next row of the answer: 0 while a row is current, non-zero
  /// after the last one (at once after a refused statement or one that
  /// answers no rows). The first NEXT after EXEC gives the first row.
  runtime::Byte NEXT();
  /// Column n (from 1) of the current row as text: numbers as plain digits,
  /// dates as year-month-day ("2024-01-31"). Empty for NULL, for a column out
  /// of range and when no row is current.
  std::string COL(int n) const;
  /// Runs a query and returns the given column (from 1) of its first row as
  /// text; empty when there is no row or the statement is refused (which
  /// errorText() then tells). The answer of the last EXEC is left as it was.
  std::string FETCH(std::string_view statement, int column = 1);
  /// The same for a statement with "?" marks, whose values are bound in order.
  std::string FETCH(std::string_view statement, const BoundValues& values, int column = 1);

  /// The number of columns of the last EXEC's answer.
  std::size_t columnCount() const { return columns_; }
  /// The engine's text of the last refused statement; empty after a success.
  const std::string& errorText() const { return errorText_; }

private:
  std::vector<std::vector<std::string>> rows_;
  std::size_t columns_ = 0;
  std::size_t next_ = 0;      ///< Index of the row the next NEXT makes current.
  bool current_ = false;      ///< Whether rows_[next_ - 1] is current.
  std::string errorText_;
};

/// The calling thread's statement object, on the thread's connection.
extern thread_local SQLODBCClass SQL;

}  // namespace kantova::data
