#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/db/SqlValue.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
class Decimal;
class Value;
}  // namespace kantova::runtime

namespace kantova::data {

/// One value for a "?" mark of a statement given to XRESP, XRESP2,
/// XRESP_ROWSET or the SQL object: a text, a number, a date, a time or an
/// exact decimal. The value travels to the engine bound, never spliced into
/// the text, so an apostrophe or a "%" a user typed is only ever data.
///
///   XRESP("SELECT COUNT(*) FROM Clientes WHERE Apellido = ? AND Fecha_Alta >= ?",
///         {apellido, BoundValue::date(desde)});
class BoundValue {
public:
  BoundValue(std::string_view text) : value_(db::SqlValue::text(std::string(text))) {}
  BoundValue(const std::string& text) : value_(db::SqlValue::text(text)) {}
  BoundValue(const char* text) : value_(db::SqlValue::text(text ? text : "")) {}
  BoundValue(int number) : value_(db::SqlValue::integer(number)) {}
  BoundValue(long number) : value_(db::SqlValue::integer(number)) {}
  BoundValue(long long number) : value_(db::SqlValue::integer(number)) {}
  BoundValue(unsigned number) : value_(db::SqlValue::integer(number)) {}
  BoundValue(double number) : value_(db::SqlValue::real(number)) {}
  /// An exact decimal, as text, so that money never passes through a double.
  BoundValue(const runtime::Decimal& number);
  /// A runtime value: a text as text, a number as an exact decimal.
  BoundValue(const runtime::Value& value);
  BoundValue(bool) = delete;  // Say 1 or 0.

  /// A date of the runtime (days since 28 December 1800); no date (0, or a
  /// number outside the calendar) binds NULL.
  static BoundValue date(runtime::Long date);
  /// A time of the runtime (centiseconds since midnight, plus one); 0 binds NULL.
  static BoundValue time(runtime::Long time);
  static BoundValue null() { return BoundValue(db::SqlValue::null()); }

  const db::SqlValue& sqlValue() const { return value_; }

private:
  explicit BoundValue(db::SqlValue value) : value_(std::move(value)) {}
  db::SqlValue value_;
};

/// The values of a statement's "?" marks, in order.
using BoundValues = std::vector<BoundValue>;

/// The values as the db layer binds them.
db::SqlParams toSqlParams(const BoundValues& values);

}  // namespace kantova::data
