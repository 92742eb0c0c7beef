#include "platform/data/dict/FieldCodec.h"

#include <cstdio>
#include <cstdlib>

#include "platform/data/dict/BlobField.h"
#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DateField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/MemoField.h"
#include "platform/data/dict/RealField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"
#include "platform/data/dict/StringField.h"
#include "platform/data/dict/TableLayout.h"
#include "platform/data/dict/TimeField.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/NumericTypes.h"
#include "platform/runtime/values/Text.h"

namespace kantova::data {

namespace {

db::SqlDate sqlDate(std::int32_t date) {
  runtime::YearMonthDay ymd = runtime::ymdFromDate(date);
  return {ymd.year, ymd.month, ymd.day};
}

// A time number is hundredths of a second plus one; the database keeps
// ten-thousandths.
db::SqlTime sqlTime(std::int32_t time) {
  runtime::TimeOfDay t = runtime::hmsFromTime(time);
  return {t.hours, t.minutes, t.seconds, t.centiseconds * 100};
}

std::int32_t dateFromText(const std::string& text) {
  int year = 0, month = 0, day = 0;
  if (std::sscanf(text.c_str(), "%d-%d-%d", &year, &month, &day) != 3) return 0;
  if (!runtime::isValidDate(year, month, day)) return 0;
  return runtime::dateFromYmd(year, month, day);
}

std::int32_t timeFromText(const char* text) {
  int hours = 0, minutes = 0, seconds = 0, fraction = 0;
  int n = std::sscanf(text, "%d:%d:%d.%d", &hours, &minutes, &seconds, &fraction);
  if (n < 2) return 0;
  return runtime::timeFromHms(hours, minutes, seconds, fraction / 100);
}

// An empty memo or blob is written as NULL: Firebird's client refuses an
// empty text bound to a BLOB column ("invalid BLOB ID"). It reads back as
// empty, marked null.
db::SqlValue longValue(const std::string& value) {
  if (value.empty()) return db::SqlValue::null();
  return db::SqlValue::text(value);
}

}  // namespace

db::SqlValue FieldCodec::toSql(const Record& record, const ColumnLayout& column) {
  const Field& field = *record.fields()[static_cast<std::size_t>(column.field)];
  if (field.isNull()) return db::SqlValue::null();
  switch (field.kind()) {
    case FieldKind::String:
      return db::SqlValue::text(std::string(static_cast<const StringField&>(field).clipped()));
    case FieldKind::CString: return db::SqlValue::text(static_cast<const CStringField&>(field).get());
    case FieldKind::Byte: return db::SqlValue::integer(static_cast<const ByteField&>(field).get());
    case FieldKind::Short: return db::SqlValue::integer(static_cast<const ShortField&>(field).get());
    case FieldKind::Long: return db::SqlValue::integer(static_cast<const LongField&>(field).get());
    case FieldKind::Real: return db::SqlValue::real(static_cast<const RealField&>(field).get());
    case FieldKind::Decimal:
      return db::SqlValue::decimal(static_cast<const DecimalField&>(field).get().toText(field.decimals()));
    case FieldKind::Date: {
      std::int32_t date = static_cast<const DateField&>(field).get();
      if (date == 0) return db::SqlValue::null();
      if (column.timeField < 0) return db::SqlValue::date(sqlDate(date));
      const auto& time = static_cast<const TimeField&>(*record.fields()[static_cast<std::size_t>(column.timeField)]);
      return db::SqlValue::timestamp({sqlDate(date), sqlTime(time.get())});
    }
    case FieldKind::Time: {
      std::int32_t time = static_cast<const TimeField&>(field).get();
      if (time == 0) return db::SqlValue::null();
      return db::SqlValue::time(sqlTime(time));
    }
    case FieldKind::Memo: return longValue(static_cast<const MemoField&>(field).get());
    case FieldKind::Blob: return longValue(static_cast<const BlobField&>(field).get());
  }
  return db::SqlValue::null();
}

void FieldCodec::fromSql(Record& record, const ColumnLayout& column, const db::SqlCell& cell) {
  Field& field = *record.fields()[static_cast<std::size_t>(column.field)];
  Field* time = column.timeField >= 0 ? record.fields()[static_cast<std::size_t>(column.timeField)] : nullptr;
  if (!cell) {
    field.setNull();
    if (time != nullptr) time->setNull();
    return;
  }
  const std::string& text = *cell;
  switch (field.kind()) {
    case FieldKind::String: static_cast<StringField&>(field).set(text); return;
    case FieldKind::CString: static_cast<CStringField&>(field).set(text); return;
    case FieldKind::Byte:
      static_cast<ByteField&>(field).set(runtime::toByte(runtime::integerFromText(text)));
      return;
    case FieldKind::Short:
      static_cast<ShortField&>(field).set(runtime::toShort(runtime::integerFromText(text)));
      return;
    case FieldKind::Long:
      static_cast<LongField&>(field).set(runtime::toLong(runtime::integerFromText(text)));
      return;
    case FieldKind::Real: static_cast<RealField&>(field).set(std::strtod(text.c_str(), nullptr)); return;
    case FieldKind::Decimal:
      static_cast<DecimalField&>(field).load(runtime::Decimal::parse(text).value_or(runtime::Decimal()));
      return;
    case FieldKind::Date: {
      static_cast<DateField&>(field).set(dateFromText(text));
      if (time == nullptr) return;
      std::size_t blank = text.find_first_of(" T");
      static_cast<TimeField&>(*time).set(blank == std::string::npos ? runtime::kMidnight
                                                                      : timeFromText(text.c_str() + blank + 1));
      return;
    }
    case FieldKind::Time: static_cast<TimeField&>(field).set(timeFromText(text.c_str())); return;
    case FieldKind::Memo: static_cast<MemoField&>(field).set(text); return;
    case FieldKind::Blob: static_cast<BlobField&>(field).set(text); return;
  }
}

db::SqlValue FieldCodec::cellToSql(const ColumnLayout& column, const db::SqlCell& cell) {
  if (!cell) return db::SqlValue::null();
  using Kind = db::ColumnType::Kind;
  switch (column.type.kind) {
    case Kind::Text:
    case Kind::Memo:
    case Kind::Blob: return db::SqlValue::text(*cell);
    case Kind::Int16:
    case Kind::Int32:
    case Kind::Int64: return db::SqlValue::integer(runtime::integerFromText(*cell));
    case Kind::Numeric: return db::SqlValue::decimal(*cell);
    case Kind::Double: return db::SqlValue::real(std::strtod(cell->c_str(), nullptr));
    case Kind::Date: return db::SqlValue::dateFromIso(*cell);
    case Kind::Time: return db::SqlValue::timeFromIso(*cell);
    case Kind::Timestamp: return db::SqlValue::timestampFromIso(*cell);
  }
  return db::SqlValue::text(*cell);
}

}  // namespace kantova::data
