#pragma once

#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::company {

/// "Empresas_Sectores:Plano:Elegir" (export EMPRESAS_SECTORES:PLANO:ELEGIR@Fl):
/// shows the floor plan of site `sede` (an ESE:Id_Sede) with one button per
/// sector placed on it, and returns when the window closes. A click on a
/// sector's button puts its code (ESS:Codigo) in GLO:Filtro, its row in the
/// ESS buffer, answers completed and closes the window. Closed any other way
/// it answers cancelled and leaves GLO:Filtro and ESS untouched, so a caller
/// may also empty GLO:Filtro first and look at it afterwards.
///
/// Sectors without a position (Pos_X or Pos_Y 0 or empty) get no button. An
/// unknown site shows the window "Plano" with the default picture and no
/// buttons.
void Empresas_Sectores_Plano_Elegir(runtime::Long sede);

/// The window "Plano", for the window catalogue.
const runtime::Lazy<runtime::WindowDescription>& sectorPlanWindow();

}  // namespace kantova::company
