#pragma once

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::clients {

/// "Clientes:Seleccionador_TagFile": marks or unmarks, by the ticked
/// criteria, the clients or the contracts that meet them, keeping the
/// clients in the tag file (kind 400) and the contracts in memory (kind 700).
void Clientes_Seleccionador_TagFile();

const runtime::WindowDescription& clientTagFileSelectorWindow();

}  // namespace kantova::clients
