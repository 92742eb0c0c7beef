#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::company {

/// "Idioma:Elegir" (export IDIOMA:ELEGIR@F): chooses a language of
/// TAB_IDIOMAS; the choice is left in the TIDI buffer (TIDI:ID_IDIOMA,
/// TIDI:DESCRIPCION).
void Idioma_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kIdiomaElegir;

}  // namespace kantova::company
