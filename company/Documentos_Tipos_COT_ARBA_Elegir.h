#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::company {

/// "Documentos_Tipos_COT_ARBA:Elegir" (export DOCUMENTOS_TIPOS_COT_ARBA:ELEGIR@F): chooses a document
/// type of the Buenos Aires transport permit; the choice is left in the
/// AACDOCT buffer.
void Documentos_Tipos_COT_ARBA_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kDocumentosTiposCotArbaElegir;

}  // namespace kantova::company
