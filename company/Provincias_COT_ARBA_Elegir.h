#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::company {

/// "Provincias_COT_ARBA:Elegir" (export PROVINCIAS_COT_ARBA:ELEGIR@F): chooses a province as the
/// Buenos Aires transport permit codes it; the choice is left in the AACPROV
/// buffer (AACPROV:Id_AR_ARBA_COT_TProv, AACPROV:Descripcion).
void Provincias_COT_ARBA_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kProvinciasCotArbaElegir;

}  // namespace kantova::company
