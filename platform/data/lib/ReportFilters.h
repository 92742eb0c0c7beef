#pragma once

#include <string>
#include <string_view>

#include "platform/data/lib/BoundValue.h"
#include "platform/runtime/values/NumericTypes.h"

// The extra-field sets whose owner is named by a text rather than a number:
// the filter fields of a report (set "RPT", owner the report id). The fields
// are rows of XCAMPOS with the set as ENTIDAD and the owner as TIPO; their
// last values are kept in XCAMPOS_VALORES under the set and entity number 0,
// one row per field (field numbers are unique within a set, so two reports
// never share a value). Loading fills the same per-thread list the entity
// forms use (extraFields()), so a filter list shows and edits the rows there.
namespace kantova::data {

/// Loads the fields of `set` that belong to `owner` with their last saved
/// values. 0, or 1 when the database refused (the list is then empty).
runtime::Byte XCAMPOS_CARGAR(runtime::Byte request, std::string_view set, std::string_view owner);
/// Saves the values of the fields loaded for `set` (one row per field, an
/// empty value removes it). 0, or 1 when the database refused.
runtime::Byte XCAMPOS_GUARDAR(runtime::Byte request, std::string_view set, std::string_view owner);
/// The position (from 1) of the first loaded field that still needs a value
/// (a required field left empty); 0 when every required field has one.
runtime::Long XCAMPOS_VALIDAR_FILA();

/// The SQL that stands for a filter expression in a report's statement. The
/// expression names a loaded field, by its number ("1") or by its
/// description compared without regard to case: the result is a "?" mark and
/// the field's value is added to `values`, so what a user typed reaches the
/// engine bound and never as statement text. 0 when the expression named a
/// field; 1 (result empty, nothing added) when it names none.
runtime::Byte XCAMPOS_VALORSQL(std::string_view expression, std::string& result, BoundValues& values);

}  // namespace kantova::data
