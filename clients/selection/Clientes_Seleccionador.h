#pragma once

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::clients {

/// "Clientes:Seleccionador": marks or unmarks, by the ticked
/// criteria, the clients or the contracts that meet them, keeping the marks
/// in memory: clients as tag kind 400 and contracts as kind 700.
void Clientes_Seleccionador();

const runtime::WindowDescription& clientSelectorWindow();

}  // namespace kantova::clients
