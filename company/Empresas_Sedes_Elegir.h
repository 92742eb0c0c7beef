#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::company {

/// "Empresas_Sedes:Elegir" (export EMPRESAS_SEDES:ELEGIR@F): chooses one of
/// the company's active sites and leaves it in the ESE buffer. Site 0 and
/// inactive sites are never offered.
void Empresas_Sedes_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kEmpresasSedesElegir;

}  // namespace kantova::company
