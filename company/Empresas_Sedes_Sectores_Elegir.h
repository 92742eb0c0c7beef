#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::company {

/// "Empresas_Sedes_Sectores:Elegir" (export EMPRESAS_SEDES_SECTORES:ELEGIR@F):
/// chooses a sector of any site, sector 0 included, and leaves it in the ESS
/// buffer with its site in ESE. Tab 4 lists the sectors of the site in the
/// ESE buffer; its button "Elegir una Sede" chooses that site.
void Empresas_Sedes_Sectores_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kEmpresasSedesSectoresElegir;

}  // namespace kantova::company
