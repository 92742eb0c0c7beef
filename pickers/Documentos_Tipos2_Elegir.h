#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers {

/// "Documentos_Tipos2:Elegir" (export DOCUMENTOS_TIPOS2:ELEGIR@F): chooses an
/// identity-document type over the second definition of the table: the
/// choice is left in the DOCTIP2 buffer and the DOCTIP buffer keeps its row.
void Documentos_Tipos2_Elegir();
extern const runtime::Lazy<PickerDescription> kDocumentosTipos2Elegir;

}  // namespace kantova::pickers
