#pragma once

namespace kantova::clients {

/// "Clientes:Ficha:Ant" (export CLIENTES:FICHA:ANT@F): the older full client
/// form. Adds, changes, deletes or shows one client as GlobalRequest asks
/// (1, 2, 3 or 6) and answers in GlobalResponse; for change, delete and view
/// the caller leaves the client in the CLI buffer. It refuses to open for a
/// user without the right of the client's type, and asks for the management
/// key when the client waits for approval.
void Clientes_Ficha_Ant();

}  // namespace kantova::clients
