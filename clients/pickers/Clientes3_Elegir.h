#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::clients {

/// "Clientes3:Elegir" (export CLIENTES3:ELEGIR@F):
/// chooses any client over the third definition of CLIENTES: the choice
/// is left in the CLI3 buffer and the CLI buffer keeps its client. Its one
/// credential button reads with the reader the parameter Creden_Mifare
/// names. It reopens on the tab it was closed on.
void Clientes3_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kClientes3Elegir;

}  // namespace kantova::clients
