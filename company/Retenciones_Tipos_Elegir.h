#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::company {

/// "Retenciones_Tipos:Elegir" (export RETENCIONES_TIPOS:ELEGIR@F): chooses one
/// withholding type; the choice is left in the CBTRETT buffer.
/// Its fourth tab lists only the rows of the type chosen with its radio
/// buttons; the type is remembered per user, the last tab per workstation.
void Retenciones_Tipos_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kRetencionesTiposElegir;

}  // namespace kantova::company
