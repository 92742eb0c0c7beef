#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::clients {

/// "Cliente:Formularios:Elegir" (export CLIENTE:FORMULARIOS:ELEGIR@F):
/// chooses a printable form type meant for products; the choice is left in
/// the FORT buffer.
void Cliente_Formularios_Elegir();
/// "Cliente:Formularios2:Elegir" (export CLIENTE:FORMULARIOS2:ELEGIR@F): the
/// same over the second definition, so the choice lands in FORT2 and the
/// FORT buffer keeps what it held.
void Cliente_Formularios2_Elegir();

extern const runtime::Lazy<pickers::PickerDescription> kClienteFormulariosElegir;
extern const runtime::Lazy<pickers::PickerDescription> kClienteFormularios2Elegir;

}  // namespace kantova::clients
