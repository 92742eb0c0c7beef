#pragma once

#include <string>

#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

/// The window "Agregar Propietarios".
const runtime::WindowDescription& boatHolderWindow();

/// "Clientes_Titulares:Ficha" (export CLIENTES_TITULARES:FICHA@Fsb): the
/// form of one holder row of the boat whose client number `boat` gives, for
/// the request in GlobalRequest (insert, change or view; delete is not
/// allowed). The holder is chosen by its client number, looked up in the
/// CLI buffer. Answers completed when the row was saved.
void Clientes_Titulares_Ficha(const std::string& boat);

}  // namespace kantova::clients
