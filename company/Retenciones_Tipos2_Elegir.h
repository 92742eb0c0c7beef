#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::company {

/// "Retenciones_Tipos2:Elegir" (export RETENCIONES_TIPOS2:ELEGIR@F): the same
/// picker over the second definition: the choice is left in the CBTRETT2 buffer
/// and the CBTRETT buffer keeps its row.
/// Its fourth tab lists only the rows of the type chosen with its radio
/// buttons; the type is remembered per user, the last tab per workstation.
void Retenciones_Tipos2_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kRetencionesTipos2Elegir;

}  // namespace kantova::company
