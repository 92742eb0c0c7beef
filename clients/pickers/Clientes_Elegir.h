#pragma once

#include <string_view>

namespace kantova::clients {

/// "CLIENTES:ELEGIR" (export CLIENTES:ELEGIR@F): the client picker of the
/// whole system. The parameter "Cli_Elegir_Modo" chooses it per
/// installation: exactly 1 runs the search picker, any other value (a
/// missing parameter included) the tabbed one. The caller prepares the
/// select request and reads the response and the buffers the picker leaves.
void Clientes_Elegir();

/// Whether a value of "Cli_Elegir_Modo" asks for the search picker.
bool searchPickerChosen(std::string_view mode);

}  // namespace kantova::clients
