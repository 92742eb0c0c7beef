#include "platform/data/lib/BoundValue.h"

#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Value.h"

namespace kantova::data {

BoundValue::BoundValue(const runtime::Decimal& number) : value_(db::SqlValue::decimal(number.toText())) {}

BoundValue::BoundValue(const runtime::Value& value)
    : value_(value.isText() ? db::SqlValue::text(value.toText()) : db::SqlValue::decimal(value.toDecimal().toText())) {}

BoundValue BoundValue::date(runtime::Long date) {
  const runtime::YearMonthDay day = runtime::ymdFromDate(date);
  if (day.year == 0) return null();
  return BoundValue(db::SqlValue::date({day.year, day.month, day.day}));
}

BoundValue BoundValue::time(runtime::Long time) {
  if (time <= 0 || time > runtime::kLastTime) return null();
  const runtime::TimeOfDay parts = runtime::hmsFromTime(time);
  // The runtime keeps hundredths of a second; the database ten-thousandths.
  return BoundValue(db::SqlValue::time({parts.hours, parts.minutes, parts.seconds, parts.centiseconds * 100}));
}

db::SqlParams toSqlParams(const BoundValues& values) {
  db::SqlParams params;
  params.reserve(values.size());
  for (const BoundValue& value : values) params.push_back(value.sqlValue());
  return params;
}

}  // namespace kantova::data
