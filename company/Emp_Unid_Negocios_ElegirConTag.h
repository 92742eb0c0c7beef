#pragma once

#include <string>

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::company {

/// "Emp_Unid_Negocios:ElegirConTag" (export EMP_UNID_NEGOCIOS:ELEGIRCONTAG@F):
/// marks business units, among those the current user may use, into the
/// in-memory tag set of kind 290, keyed by UN:Id_Unid_Negocio. When the set
/// holds marks from before it asks "Desea borrar las marcas existentes?".
///
/// Returns the marked units as a list ready for an SQL condition,
/// "('01','03')": every unit of the table that is in the set, in the order
/// the database returns the rows, a quote inside a code doubled. The result
/// is built whenever the window closed completed (a choice with "&Elegir",
/// or any close of a window opened from a menu); it is empty when no marked
/// unit is in the table and after a cancel. "Marcar  Todos", "Desmarcar
/// Todos" and "Invertir Todos" act on the rows of the view only. It never passes 9,999
/// characters: whole codes that do not fit are left out, and the user is
/// told. The working context is never touched and the set is left as it is.
std::string Emp_Unid_Negocios_ElegirConTag();
extern const runtime::Lazy<pickers::PickerDescription> kEmpUnidNegociosElegirConTag;

}  // namespace kantova::company
