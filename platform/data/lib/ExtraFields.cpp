#include "platform/data/lib/ExtraFields.h"

#include <exception>
#include <functional>
#include <map>
#include <string>

#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Text.h"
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

// The extra-fields window: one entry per field, captioned with the field's
// description. "&Aceptar" takes the typed values into the list; "&Cancelar"
// or closing leaves the list as it was. A view or a delete shows the values
// without letting them change.
void editExtraFields(std::vector<ExtraField>& fields, bool viewOnly) {
  runtime::WindowDescription description{.resourceKey = "KANTOVA$DATOS",
                                         .name = "P2$XCAMPOS",
                                         .caption = "Campos Adicionales",
                                         .procedure = "XCAMPOS:DATOS",
                                         .at = {0, 0, 260, static_cast<int>(30 + 16 * fields.size())}};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const ExtraField& field = fields[i];
    const int width = field.width > 0 ? field.width : 255;
    description.controls.push_back({.kind = runtime::ControlKind::Prompt, .text = field.description + ":"});
    description.controls.push_back({.kind = runtime::ControlKind::Entry,
                                    .use = "?XCAMPO:" + std::to_string(i + 1),
                                    .picture = "@s" + std::to_string(width),
                                    .disabled = viewOnly});
  }
  description.controls.push_back(
      {.kind = runtime::ControlKind::Button, .use = "?OK", .text = "&Aceptar", .defaultButton = true});
  description.controls.push_back({.kind = runtime::ControlKind::Button, .use = "?Cancel", .text = "&Cancelar"});

  runtime::Window window(description);
  for (std::size_t i = 0; i < fields.size(); ++i)
    window.control("?XCAMPO:" + std::to_string(i + 1)).setContents(fields[i].value);
  const int ok = window.control("?OK").number();
  const int cancel = window.control("?Cancel").number();
  window.run([&](const runtime::Event& event) {
    if (event.code != runtime::EventCode::Accepted) return;
    if (event.control == ok) {
      if (!viewOnly) {
        for (std::size_t i = 0; i < fields.size(); ++i)
          fields[i].value = std::string(runtime::clip(window.control("?XCAMPO:" + std::to_string(i + 1)).contents()));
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
      lastError = "Debe completar el campo " + field.description + ".";
      return 1;
    }
    if (field.width > 0 && runtime::textLength(value) > static_cast<std::size_t>(field.width)) {
      lastError = "El campo " + field.description + " admite hasta " + std::to_string(field.width) + " caracteres.";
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
