#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::company {

/// "Retenciones_Tipos:ElegirConTag" (export RETENCIONES_TIPOS:ELEGIRCONTAG@F):
/// marks any number of withholding types into the tag set of kind 140, keyed by
/// CBTRETT:ID_TIPO_RETEN; the set stays in the data library for the caller or a
/// later consumer, whatever the response.
/// Its fourth tab lists only the rows of the type chosen with its radio
/// buttons; the type is remembered per user, the last tab per workstation.
void Retenciones_Tipos_ElegirConTag();
extern const runtime::Lazy<pickers::PickerDescription> kRetencionesTiposElegirConTag;

}  // namespace kantova::company
