#pragma once

#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::clients {

/// "HistorialCuotas_FichaCliente" (export HISTORIALCUOTAS_FICHACLIENTE@Flsb),
/// window "Historial de Cuotas": client `client`'s items of the instalment
/// families that Fam_CuotasSoc names, newest voucher first and, within a
/// date, newest period first. Without families, or for client 0 or 1, "Cargar
/// Datos" sends nothing and the list stays empty. A refused statement is told.
void HistorialCuotas_FichaCliente(runtime::Long client, std::string_view code);

const runtime::WindowDescription& instalmentHistoryWindow();

}  // namespace kantova::clients
