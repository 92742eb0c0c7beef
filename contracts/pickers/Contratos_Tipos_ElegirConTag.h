#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::contracts {

/// "Contratos_Tipos:ElegirConTag" (export CONTRATOS_TIPOS:ELEGIRCONTAG@F):
/// marks contract types, active and inactive, into the tag set of kind 280
/// (numeric keys in memory) for a later consumer; the marks stay whatever
/// the response. "&Elegir" leaves the highlighted type in the CONTIP buffer.
void Contratos_Tipos_ElegirConTag();
extern const runtime::Lazy<pickers::PickerDescription> kContratosTiposElegirConTag;

}  // namespace kantova::contracts
