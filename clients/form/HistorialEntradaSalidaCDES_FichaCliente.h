#pragma once

#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::clients {

/// "HistorialEntradaSalidaCDES_FichaCliente" (export
/// HISTORIALENTRADASALIDACDES_FICHACLIENTE@Flsb), window "Registro de Control
/// de Acceso": client `client`'s passages through the access points from
/// "Desde:" to "Hasta:" (the last 91 days, today included, at opening), read
/// with the range bound and loaded once as the window opens; "Cargar Datos"
/// reads them again, the range button asks the program-wide range, and
/// "Reporte" prints the listed rows (EntradaSalida:RPT). A refused statement
/// is told. The text argument is accepted and not used.
void HistorialEntradaSalidaCDES_FichaCliente(runtime::Long client, std::string_view unused);

const runtime::WindowDescription& accessHistoryWindow();

}  // namespace kantova::clients
