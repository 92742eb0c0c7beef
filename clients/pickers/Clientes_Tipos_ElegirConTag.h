#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::clients {

/// "Clientes_Tipos:ElegirConTag" (export CLIENTES_TIPOS:ELEGIRCONTAG@F): marks
/// any number of client types into the tag set of kind 220 (numeric keys in
/// memory), for the process the caller runs next. "&Continuar" answers
/// completed and "Cancelar" cancelled, whatever the request; the marks stay
/// in the set either way.
void Clientes_Tipos_ElegirConTag();
extern const runtime::Lazy<pickers::PickerDescription> kClientesTiposElegirConTag;

}  // namespace kantova::clients
