#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::clients {

/// "Clientes_Adherentes:Elegir" (export CLIENTES_ADHERENTES:ELEGIR@Fl): chooses
/// one of the adherents of the client whose number it is given; the choice
/// is left in the CADE buffer. The two description tabs search the
/// adherent's name (CADE:Razon_Social) regardless of case, the typed text
/// showing in the tab's own control. It reopens on the tab it was closed on.
void Clientes_Adherentes_Elegir(runtime::Long client);
extern const runtime::Lazy<pickers::PickerDescription> kClientesAdherentesElegir;

}  // namespace kantova::clients
