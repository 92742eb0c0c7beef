#include "platform/data/lib/ReportFilters.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <vector>

#include "platform/data/lib/ExtraFields.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Text.h"

namespace kantova::data {

namespace {

// Values of a set owned by a text are kept under this entity number.
constexpr runtime::Long kOwnedByText = 0;

db::SqlValue text(std::string_view value) { return db::SqlValue::text(std::string(runtime::clip(value))); }

bool sameName(std::string_view a, std::string_view b) {
  return runtime::upper(runtime::clip(a)) == runtime::upper(runtime::clip(b));
}

// A field's value bound as a value of its kind: a date or a time (none binds
// NULL), a whole number, an exact decimal, a text. A stored text its kind
// cannot read goes as the text it is, for the engine to refuse.
BoundValue boundExtraValue(const ExtraField& field) {
  const std::optional<runtime::Value> value = extraFieldValue(field);
  if (!value) return BoundValue(std::string(runtime::clip(field.value)));
  const std::string kind = runtime::upper(runtime::trim(field.kind));
  if (kind == "DATE") return BoundValue::date(value->toLong());
  if (kind == "TIME") return BoundValue::time(value->toLong());
  if (!value->isNumber()) return BoundValue(value->toText());
  const runtime::Decimal number = value->toDecimal();
  if (number.normalized().scale() == 0 && value->wholeWithin(INT64_MIN, INT64_MAX))
    return BoundValue(static_cast<long long>(value->toInt64()));
  return BoundValue(number);
}

}  // namespace

runtime::Byte XCAMPOS_CARGAR(runtime::Byte request, std::string_view set, std::string_view owner) {
  return XCAMPOS_CARGAR(request, set, kOwnedByText, owner);
}

runtime::Byte XCAMPOS_GUARDAR(runtime::Byte, std::string_view set, std::string_view) {
  try {
    db::Connection& connection = db::ThreadConnection::get();
    for (const ExtraField& field : extraFields()) {
      connection.execute("DELETE FROM XCAMPOS_VALORES WHERE ENTIDAD = ? AND ID_ENTIDAD = ? AND ID_XCAMPO = ?",
                         {text(set), db::SqlValue::integer(kOwnedByText), db::SqlValue::integer(field.id)});
      if (runtime::clip(field.value).empty()) continue;
      connection.execute("INSERT INTO XCAMPOS_VALORES (ENTIDAD, ID_ENTIDAD, ID_XCAMPO, VALOR) VALUES (?, ?, ?, ?)",
                         {text(set), db::SqlValue::integer(kOwnedByText), db::SqlValue::integer(field.id),
                          text(field.value)});
    }
    return 0;
  } catch (const std::exception&) {
    return 1;
  }
}

runtime::Long XCAMPOS_VALIDAR_FILA() {
  const std::vector<ExtraField>& fields = extraFields();
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (fields[i].required && runtime::clip(fields[i].value).empty()) return static_cast<runtime::Long>(i + 1);
  return 0;
}

runtime::Byte XCAMPOS_VALORSQL(std::string_view expression, std::string& result, BoundValues& values) {
  result.clear();
  const std::string_view name = runtime::trim(expression);
  for (const ExtraField& field : extraFields()) {
    if (std::to_string(field.id) != name && !sameName(field.description, name)) continue;
    result = "?";
    values.push_back(boundExtraValue(field));
    return 0;
  }
  return 1;
}

}  // namespace kantova::data
