#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::clients {

/// "Clientes:Elegir:Tabs" (export CLIENTES:ELEGIR:TABS@F): the clients of
/// the user's units and sellers in eighteen orders on two sheets, with
/// commands that narrow the list to one client (the final consumer, a
/// credential, a fingerprint) and a document read that moves the list. It
/// reopens on the search tab it was closed on.
void Clientes_Elegir_Tabs();
extern const runtime::Lazy<pickers::PickerDescription> kClientesElegirTabs;

}  // namespace kantova::clients
