#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::company {

/// "Empresas_Suc:Elegir" (export EMPRESAS_SUC:ELEGIR@F): chooses a branch of
/// the company (a point of sale), limited to the user's own branch when the
/// security object names one. The choice is left in the SUC buffer
/// (SUC:Id_Sucursal, SUC:Descripcion, ...) with the town, province and
/// country in LOC, PROV and PAI, and it becomes the working branch,
/// whoever called: GLO:Id_Sucursal takes its number, and when it belongs to
/// another business unit the working unit switches too (GLO:Id_Unid_Negocio;
/// when the unit's row exists also GLO:ID_UNID_NEGOCIO_INC and
/// GLO:Id_Periodo_Caja = 0, with event 522 posted to thread 1). A cancel
/// changes nothing.
void Empresas_Suc_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kEmpresasSucElegir;

/// Makes the business unit of the branch in the SUC buffer the working one
/// (GLO:Id_Unid_Negocio; when the unit's row exists also
/// GLO:ID_UNID_NEGOCIO_INC and GLO:Id_Periodo_Caja = 0, with event 522
/// posted to thread 1), as a choice in the picker does when the unit
/// differs.
void switchToBranchUnit();

/// The same, answering whether the window opened at all (a window that could
/// not open answers cancelled without the user having seen it).
bool runBranchPicker();

}  // namespace kantova::company
