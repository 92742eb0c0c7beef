#pragma once

#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

/// The window "Cambiar Tipo / Categoría de un Cliente".
const runtime::WindowDescription& clientCategoryWindow();

/// "Clientes:Ficha:Tipo" (export CLIENTES:FICHA:TIPO@F): changes the
/// category of the client in the CLI buffer (request change) or shows it
/// (request view). The client must fit the category's age and sex, and the
/// user must hold the category's right; a changed category may give the
/// client a new old code through the database function the parameter
/// Cli_Tipo_Camb_SP names. Answers completed when the client was saved.
void Clientes_Ficha_Tipo();

}  // namespace kantova::clients
