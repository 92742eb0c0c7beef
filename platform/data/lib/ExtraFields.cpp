#include "platform/data/lib/ExtraFields.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::data {

namespace {

// What one entity's last XCAMPOS:CARGAR loaded on this thread. Each entity
// keeps its own list, so a contract's fields loaded while a client's form is
// open never reach the client's save.
struct Loaded {
  runtime::Long id = 0;
  std::vector<ExtraField> fields;
};

thread_local std::map<std::string, Loaded, std::less<>> byEntity;
// The entity last loaded or shown: the one XCAMPOS:VALIDAR and extraFields()
// work on.
thread_local std::string current;
thread_local std::string lastError;

db::SqlValue text(std::string_view value) { return db::SqlValue::text(std::string(runtime::clip(value))); }

runtime::Byte refused(const std::exception& error) {
  lastError = error.what();
  return 1;
}

// What a field's value is, from the name its definition gives the kind;
// any other name (STRING, MEMO, none) is a text.
enum class Kind { Text, Whole, Decimal, Date, Time };

Kind kindOf(const ExtraField& field) {
  const std::string upper = runtime::upper(runtime::trim(field.kind));
  if (upper == "INTEGER" || upper == "LONG" || upper == "SHORT" || upper == "BYTE") return Kind::Whole;
  if (upper == "DECIMAL" || upper == "NUMERIC" || upper == "REAL" || upper == "NUMBER") return Kind::Decimal;
  if (upper == "DATE") return Kind::Date;
  if (upper == "TIME") return Kind::Time;
  return Kind::Text;
}

// The number a decimal field holds: 15 digits, 4 of them places.
constexpr int kDecimalDigits = 15;
constexpr int kDecimalPlaces = 4;

// Whether a value of the field's kind can be held: a whole number within 32
// bits and without places, a decimal within its digits. The pictures refuse
// the rest (a date that does not exist, letters in a number).
bool holds(Kind kind, const runtime::Value& value) {
  if (kind == Kind::Whole) {
    if (!value.isNumeric()) return false;
    const runtime::Decimal number = value.toDecimal();
    return number.normalized().scale() == 0 && value.wholeWithin(INT32_MIN, INT32_MAX);
  }
  if (kind == Kind::Decimal) return value.isNumeric() && value.toDecimal().fits(kDecimalDigits, kDecimalPlaces);
  return true;
}

// A stored date: yyyymmdd as stored, the runtime's day number, or as typed
// before the entry took only dates (yyyy-mm-dd or dd/mm/yyyy); 0 for none.
std::optional<runtime::Value> storedDate(std::string_view text) {
  if (text.empty()) return runtime::Value(0);
  const auto digitsAt = [&text](std::size_t from, std::size_t count) {
    if (from + count > text.size()) return -1;
    int number = 0;
    for (std::size_t i = from; i < from + count; ++i) {
      if (text[i] < '0' || text[i] > '9') return -1;
      number = number * 10 + (text[i] - '0');
    }
    return number;
  };
  const bool digits = text.find_first_not_of("0123456789") == std::string_view::npos;
  int year = -1, month = -1, day = -1;
  if (digits && text.size() == 8) {
    year = digitsAt(0, 4), month = digitsAt(4, 2), day = digitsAt(6, 2);
  } else if (digits) {
    const runtime::Value number{std::string(text)};
    if (!number.wholeWithin(runtime::kFirstDate, runtime::kLastDate)) return std::nullopt;
    return runtime::Value(number.toInt64());
  } else if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
    year = digitsAt(0, 4), month = digitsAt(5, 2), day = digitsAt(8, 2);
  } else {
    return runtime::Picture("@d06").deformat(text);
  }
  if (!runtime::isValidDate(year, month, day)) return std::nullopt;
  return runtime::Value(runtime::dateFromYmd(year, month, day));
}

}  // namespace

std::string extraFieldPicture(const ExtraField& field) {
  switch (kindOf(field)) {
    case Kind::Whole:
      // No wider than the field's width, when it has one: what is typed is
      // what is stored.
      return "@n-_" + std::to_string(field.width > 0 && field.width < 11 ? field.width : 11);
    case Kind::Decimal:
      // As an Argentine person writes it: a decimal comma, periods grouping
      // thousands (11 whole digits, their groups, the comma, 4 places and a
      // sign).
      return "@n-21`4";
    case Kind::Date:
      return "@d06";
    case Kind::Time:
      return "@t01";
    case Kind::Text:
      break;
  }
  return "@s" + std::to_string(field.width > 0 ? field.width : 255);
}

std::optional<runtime::Value> extraFieldValue(const ExtraField& field) {
  const Kind kind = kindOf(field);
  const std::string_view text = runtime::trim(field.value);
  switch (kind) {
    case Kind::Text:
      return runtime::Value(std::string(runtime::clip(field.value)));
    case Kind::Date:
      return storedDate(text);
    case Kind::Time: {
      if (text.empty()) return runtime::Value(0);
      const runtime::Value number{std::string(text)};
      if (number.isNumeric() && number.wholeWithin(runtime::kMidnight, runtime::kLastTime))
        return runtime::Value(number.toInt64());
      return runtime::Picture("@t04").deformat(text);
    }
    case Kind::Whole:
    case Kind::Decimal: {
      if (text.empty()) return runtime::Value(0);
      const std::optional<runtime::Decimal> number = runtime::Decimal::parse(text);
      if (!number || !holds(kind, runtime::Value(*number))) return std::nullopt;
      return runtime::Value(*number);
    }
  }
  return std::nullopt;
}

std::string storedExtraValue(const ExtraField& field, const runtime::Value& value) {
  switch (kindOf(field)) {
    case Kind::Text:
      return std::string(runtime::clip(value.toText()));
    case Kind::Date: {
      const runtime::YearMonthDay day = runtime::ymdFromDate(value.toLong());
      if (day.year == 0) return {};
      char text[16];
      std::snprintf(text, sizeof text, "%04d%02d%02d", day.year, day.month, day.day);
      return text;
    }
    case Kind::Time:
      return value.toLong() == 0 ? std::string() : std::to_string(value.toLong());
    case Kind::Whole:
    case Kind::Decimal:
      // 0 is a value like any other: only an entry left empty is none.
      return value.toDecimal().rounded(kDecimalPlaces).toText();
  }
  return {};
}

std::string extraFieldText(const ExtraField& field) {
  if (runtime::clip(field.value).empty()) return {};
  const std::optional<runtime::Value> value = extraFieldValue(field);
  if (!value) return std::string(runtime::clip(field.value));
  return std::string(runtime::trim(runtime::Picture(extraFieldPicture(field)).format(*value)));
}

namespace {

// A number is typed as a text, so that an entry left empty is no value
// while 0 is one; the text is read through the kind's picture. The other
// kinds are typed through their pictures.
bool typedAsText(Kind kind) { return kind == Kind::Whole || kind == Kind::Decimal; }

std::string entryPicture(const ExtraField& field) {
  const std::string picture = extraFieldPicture(field);
  if (!typedAsText(kindOf(field))) return picture;
  return "@s" + std::to_string(runtime::Picture(picture).width());
}

// The entry of one field over its value as stored: a number's entry shows
// the number through its picture (nothing when there is none) and takes
// what that picture reads of the text typed, refusing what it cannot read
// or the kind cannot hold; another kind's entry shows and takes its value.
std::shared_ptr<runtime::Binding> extraFieldBinding(ExtraField& field, Kind kind) {
  if (!typedAsText(kind))
    return runtime::bindFunctions(
        [&field] { return extraFieldValue(field).value_or(runtime::Value(0)); },
        [&field](const runtime::Value& value) { field.value = storedExtraValue(field, value); },
        [kind](const runtime::Value& value) { return holds(kind, value); });
  const runtime::Picture picture(extraFieldPicture(field));
  auto read = [picture, kind](const runtime::Value& typed) -> std::optional<runtime::Value> {
    const std::optional<runtime::Value> value = picture.deformat(runtime::trim(typed.toText()));
    if (!value || !holds(kind, *value)) return std::nullopt;
    return value;
  };
  return runtime::bindFunctions(
      [&field] { return runtime::Value(extraFieldText(field)); },
      [&field, read](const runtime::Value& typed) {
        const std::optional<runtime::Value> value = read(typed);
        if (runtime::trim(typed.toText()).empty() || !value) field.value.clear();
        else field.value = storedExtraValue(field, *value);
      },
      [read](const runtime::Value& typed) { return runtime::trim(typed.toText()).empty() || read(typed).has_value(); });
}

std::string requiredFieldMissing(const ExtraField& field) {
  return "Debe completar el campo " + field.description + ".";
}

void showExtraFieldError(const std::string& text) {
  runtime::message(text, "Campos Adicionales", runtime::MessageIcon::Exclamation);
}

// The extra-fields window: one entry per field, captioned with the field's
// description, typed and shown through its kind's picture: what the kind
// cannot hold (a date that does not exist, letters in a number) is refused
// where it is typed, as every entry refuses it. "&Aceptar" takes the values
// into the list; "&Cancelar" or closing leaves the list as it was. A view or
// a delete shows the values without letting them change.
void editExtraFields(std::vector<ExtraField>& fields, bool viewOnly) {
  runtime::WindowDescription description{.resourceKey = "KANTOVA$DATOS",
                                         .name = "P2$XCAMPOS",
                                         .caption = "Campos Adicionales",
                                         .procedure = "XCAMPOS:DATOS",
                                         .at = {0, 0, 260, static_cast<int>(30 + 16 * fields.size())}};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const ExtraField& field = fields[i];
    description.controls.push_back({.kind = runtime::ControlKind::Prompt, .text = field.description + ":"});
    description.controls.push_back({.kind = runtime::ControlKind::Entry,
                                    .use = "?XCAMPO:" + std::to_string(i + 1),
                                    .picture = entryPicture(field),
                                    .disabled = viewOnly,
                                    .required = field.required && !viewOnly});
  }
  description.controls.push_back(
      {.kind = runtime::ControlKind::Button, .use = "?OK", .text = "&Aceptar", .defaultButton = true});
  description.controls.push_back({.kind = runtime::ControlKind::Button, .use = "?Cancel", .text = "&Cancelar"});

  runtime::Window window(description);
  // The values as they are stored, each as its kind keeps it; a stored text
  // its kind cannot read shows as no value, and is kept as none once
  // accepted.
  std::vector<ExtraField> edited = fields;
  for (ExtraField& field : edited) {
    const std::optional<runtime::Value> value = extraFieldValue(field);
    field.value = runtime::clip(field.value).empty() || !value ? std::string() : storedExtraValue(field, *value);
  }
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const Kind kind = kindOf(fields[i]);
    runtime::bindControl(window, "?XCAMPO:" + std::to_string(i + 1), extraFieldBinding(edited[i], kind));
  }
  const int ok = window.control("?OK").number();
  const int cancel = window.control("?Cancel").number();
  window.run([&](const runtime::Event& event) {
    if (event.code != runtime::EventCode::Accepted) return;
    if (event.control == ok) {
      if (!viewOnly) {
        // A required field left empty is named, and the window stays on it
        // until it holds a value.
        for (std::size_t i = 0; i < fields.size(); ++i) {
          if (!fields[i].required || !runtime::trim(edited[i].value).empty()) continue;
          showExtraFieldError(requiredFieldMissing(fields[i]));
          window.select(window.control("?XCAMPO:" + std::to_string(i + 1)).number());
          return;
        }
        for (std::size_t i = 0; i < fields.size(); ++i) fields[i].value = edited[i].value;
      }
      window.close();
      return;
    }
    if (event.control == cancel) window.close();
  });
}

}  // namespace

std::vector<ExtraField>& extraFields() { return byEntity[current].fields; }

std::string lastExtraFieldError() { return lastError; }

runtime::Byte XCAMPOS_CARGAR(runtime::Byte, std::string_view entity, runtime::Long id, std::string_view type) {
  current = std::string(runtime::clip(entity));
  Loaded& loaded = byEntity[current];
  loaded.id = id;
  loaded.fields.clear();
  try {
    const db::QueryResult rows = db::ThreadConnection::get().query(
        "SELECT X.ID_XCAMPO, X.DESCRIPCION, X.LARGO, X.OBLIGATORIO, V.VALOR, X.TIPO_DATO FROM XCAMPOS X "
        "LEFT JOIN XCAMPOS_VALORES V ON V.ENTIDAD = X.ENTIDAD AND V.ID_XCAMPO = X.ID_XCAMPO AND V.ID_ENTIDAD = ? "
        "WHERE X.ENTIDAD = ? AND (X.TIPO = '' OR X.TIPO IS NULL OR X.TIPO = ?) ORDER BY X.ORDEN, X.ID_XCAMPO",
        {db::SqlValue::integer(id), text(entity), text(type)});
    for (const db::SqlRow& row : rows.rows) {
      auto cell = [&row](std::size_t i) { return row[i].value_or(std::string()); };
      const std::string width = cell(2);
      loaded.fields.push_back({static_cast<runtime::Long>(std::stol(cell(0))), std::string(runtime::clip(cell(1))),
                        static_cast<runtime::Short>(width.empty() ? 0 : std::stoi(width)), cell(3) == "1",
                        std::string(runtime::clip(cell(4))), std::string(runtime::clip(cell(5)))});
    }
    lastError.clear();
    return 0;
  } catch (const std::exception& error) {
    loaded.fields.clear();
    return refused(error);
  }
}

runtime::Byte XCAMPOS_VALIDAR(runtime::Byte request) {
  if (request == DeleteRecord || request == ViewRecord) return 0;
  for (const ExtraField& field : extraFields()) {
    const std::string_view value = runtime::clip(field.value);
    if (field.required && value.empty()) {
      lastError = requiredFieldMissing(field);
      showExtraFieldError(lastError);
      return 1;
    }
    // A text is held to its field's width; the other kinds to their
    // pictures, whatever their stored form's length.
    if (kindOf(field) == Kind::Text && field.width > 0 &&
        runtime::textLength(value) > static_cast<std::size_t>(field.width)) {
      lastError = "El campo " + field.description + " admite hasta " + std::to_string(field.width) + " caracteres.";
      showExtraFieldError(lastError);
      return 1;
    }
  }
  lastError.clear();
  return 0;
}

runtime::Byte XCAMPOS_GUARDAR(runtime::Byte request, std::string_view entity, runtime::Long id) {
  const auto loaded = byEntity.find(runtime::clip(entity));
  // A row whose fields were never loaded on this thread has nothing new to
  // write; its stored values stay (only a delete removes them).
  if (request != DeleteRecord && loaded == byEntity.end()) {
    lastError.clear();
    return 0;
  }
  try {
    db::Connection& connection = db::ThreadConnection::get();
    connection.execute("DELETE FROM XCAMPOS_VALORES WHERE ENTIDAD = ? AND ID_ENTIDAD = ?",
                       {text(entity), db::SqlValue::integer(id)});
    if (request != DeleteRecord) {
      for (const ExtraField& field : loaded->second.fields) {
        if (runtime::clip(field.value).empty()) continue;
        connection.execute("INSERT INTO XCAMPOS_VALORES (ENTIDAD, ID_ENTIDAD, ID_XCAMPO, VALOR) VALUES (?, ?, ?, ?)",
                           {text(entity), db::SqlValue::integer(id), db::SqlValue::integer(field.id),
                            text(field.value)});
      }
    }
    lastError.clear();
    return 0;
  } catch (const std::exception& error) {
    return refused(error);
  }
}

runtime::Byte XCAMPOS_DATOS(runtime::Byte request, std::string_view entity, runtime::Long id) {
  const auto loaded = byEntity.find(runtime::clip(entity));
  if (loaded != byEntity.end() && loaded->second.id == id) {
    current = loaded->first;
  } else if (const runtime::Byte level = XCAMPOS_CARGAR(request, entity, id, {}); level != 0) {
    runtime::message("No se pudieron leer los campos adicionales: " + lastError, "Campos Adicionales",
                     runtime::MessageIcon::Exclamation);
    return level;
  }
  std::vector<ExtraField>& fields = extraFields();
  if (fields.empty()) {
    runtime::message("No hay campos adicionales definidos.", "Campos Adicionales", runtime::MessageIcon::Information);
    return 0;
  }
  editExtraFields(fields, request == ViewRecord || request == DeleteRecord);
  return 0;
}

runtime::Byte XCAMPOS_CARGARCAMPO(runtime::Long fieldId) {
  for (ExtraField& field : extraFields()) {
    if (field.id != fieldId) continue;
    // The window edits a list of one: the other fields keep their values.
    std::vector<ExtraField> one{field};
    editExtraFields(one, false);
    field.value = one.front().value;
    return 0;
  }
  return 1;
}

}  // namespace kantova::data
