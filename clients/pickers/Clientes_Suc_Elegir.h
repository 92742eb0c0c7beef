#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::clients {

/// "Clientes_Suc:Elegir" (export CLIENTES_SUC:ELEGIR@Fl): chooses one of the
/// branches of the client whose number it is given; the choice is left in
/// the CLIS buffer. Every tab lists that client's branches only. It reopens
/// on the tab it was closed on.
void Clientes_Suc_Elegir(runtime::Long client);
extern const runtime::Lazy<pickers::PickerDescription> kClientesSucElegir;

}  // namespace kantova::clients
