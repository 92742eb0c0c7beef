#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::company {

/// "Emp_Unid_Negocios:Elegir" (export EMP_UNID_NEGOCIOS:ELEGIR@F): chooses a
/// business unit among those the current user may use (see
/// BusinessUnitPicker). The choice is left in the UN buffer and becomes the
/// working unit, whoever called: GLO:Id_Unid_Negocio and
/// GLO:ID_UNID_NEGOCIO_INC take the unit's code and inclusion list and
/// GLO:Id_Periodo_Caja is emptied (0), even when the unit was the working
/// one already. The working branch is not touched and nothing is posted. A
/// cancel changes nothing. It remembers its last tab.
void Emp_Unid_Negocios_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kEmpUnidNegociosElegir;

/// "Emp_Unid_Negocios:Elegir:NoMdi" (export EMP_UNID_NEGOCIOS:ELEGIR:NOMDI@F):
/// the same picker as a plain window, under a procedure name of its own (so
/// its trace lines, list formats and remembered tab are its own).
void Emp_Unid_Negocios_Elegir_NoMdi();
extern const runtime::Lazy<pickers::PickerDescription> kEmpUnidNegociosElegirNoMdi;

}  // namespace kantova::company
