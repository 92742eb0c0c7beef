#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers {

/// "Transportes:Elegir" (export TRANSPORTES:ELEGIR@F): chooses an active
/// carrier, that is a provider of the type that the parameter
/// "Transporte_Id" holds (read once per opening, cut to a whole number);
/// the choice is left in the PROVE buffer with the rows joined to it, as
/// Proveedores:Elegir leaves them. It reopens on the tab it was closed on.
void Transportes_Elegir();
extern const runtime::Lazy<PickerDescription> kTransportesElegir;

}  // namespace kantova::pickers
