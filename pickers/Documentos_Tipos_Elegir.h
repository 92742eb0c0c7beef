#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers {

/// "Documentos_Tipos:Elegir" (export DOCUMENTOS_TIPOS:ELEGIR@F): chooses an
/// identity-document type; the choice is left in the DOCTIP buffer. The
/// first tab positions the list by name as the user types instead of
/// narrowing it.
void Documentos_Tipos_Elegir();
extern const runtime::Lazy<PickerDescription> kDocumentosTiposElegir;

}  // namespace kantova::pickers
