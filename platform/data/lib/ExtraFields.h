#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/values/NumericTypes.h"
#include "platform/runtime/values/Value.h"

// The extra fields of an entity ("CLIENTE", "CONTRATO"): user-defined fields
// whose definitions are in XCAMPOS and whose values are in XCAMPOS_VALORES
// (both declared in the dictionary layer, reached here through bound SQL).
// XCAMPOS:CARGAR loads the fields of one entity row into the calling thread's
// list for that entity (the queue GCOL:XCAMPOS of the callers), the window or
// the caller edits the values there, XCAMPOS:VALIDAR checks the list of the
// entity loaded or shown last and XCAMPOS:GUARDAR writes the list of the
// entity it is given on the thread's connection, inside the caller's
// transaction when one is running, so that the caller's roll-back takes them
// back too. Each entity keeps its own list, so a contract loaded while a
// client's form is open leaves the client's fields alone. The list is the
// thread's, not the process's: two forms on two threads never share it.
namespace kantova::data {

/// One extra field of the loaded row.
struct ExtraField {
  runtime::Long id = 0;
  std::string description;
  runtime::Short width = 0;
  bool required = false;
  /// The value as it is stored: a date as yyyymmdd, a time as the
  /// runtime's time number, a number in plain form ("12.5"), a text as
  /// typed; empty when there is none (a number 0, no date).
  std::string value;
  /// The kind of value, as the definition names it ("STRING", "DATE", ...).
  std::string kind;
};

/// The picture a field's value is typed and shown through, by its kind: a
/// date as dd/mm/yyyy, a time as hh:mm, a whole number of 32 bits, a decimal
/// of 15 digits with 4 places (numbers without grouping, zero blank), a
/// text of the field's width.
std::string extraFieldPicture(const ExtraField& field);
/// The field's value as its kind holds it: a date or time number of the
/// runtime, a number, or a text; nullopt when the stored text is no value of
/// its kind (one kept before the entry took only its kind).
std::optional<runtime::Value> extraFieldValue(const ExtraField& field);
/// What is stored for a value of the field's kind (see ExtraField::value).
std::string storedExtraValue(const ExtraField& field, const runtime::Value& value);
/// The value as a person reads it: through its picture, without the blanks
/// around it; a stored text its kind cannot read, as it is.
std::string extraFieldText(const ExtraField& field);

/// Loads the fields that apply to the entity and its type (the fields of
/// every type and those of that type) with the row's values. Returns 0, or 1
/// when the database refused (the list is then empty).
runtime::Byte XCAMPOS_CARGAR(runtime::Byte request, std::string_view entity, runtime::Long id,
                             std::string_view type);
/// 0 when every loaded value is valid: a required field has a value and no
/// text is wider than its field. Deletes and views are always valid. The
/// first value that is not valid is told ("Debe completar el campo …"), so
/// that a caller which opens the window next adds no word of its own.
runtime::Byte XCAMPOS_VALIDAR(runtime::Byte request);
/// Writes the values loaded for the entity as the row's (on delete, removes
/// the row's values): 0 when written, 1 when the database refused; the caller
/// then rolls back. When nothing of the entity was loaded on this thread, a
/// save other than a delete keeps the stored values and answers 0.
runtime::Byte XCAMPOS_GUARDAR(runtime::Byte request, std::string_view entity, runtime::Long id);
/// The extra-fields window of the row ("Campos Adicionales"): the row's fields
/// are loaded when they were not, shown one entry each (a required one
/// marked) and, after "&Aceptar", kept as typed for XCAMPOS:GUARDAR (a view
/// or a delete only shows them); "&Aceptar" names a required field left
/// empty and keeps the window on it.
/// 0 once shown; 1, with the reason told, when the fields could not be read.
runtime::Byte XCAMPOS_DATOS(runtime::Byte request, std::string_view entity, runtime::Long id);

/// Lets the user edit one field of the list loaded last in the "Campos
/// Adicionales" window; 0 when the field is in the list, 1 when it is not.
runtime::Byte XCAMPOS_CARGARCAMPO(runtime::Long fieldId);

/// The fields of the entity this thread loaded or showed last, in their
/// order, for the window and the tests.
std::vector<ExtraField>& extraFields();
/// Why the thread's last extra-field call failed (engine text or the field
/// that is not valid).
std::string lastExtraFieldError();

}  // namespace kantova::data
