#pragma once

#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::clients {

/// "HistorialVenta_FichaCliente" (export HISTORIALVENTA_FICHACLIENTE@Flsb),
/// window "Historial de Ventas": what client `client` bought, every family
/// but the instalment families of Fam_CuotasSoc, newest first. "Cargar
/// Datos" first gives the voucher's client to its items that have none,
/// then reads the list with every value bound, and leaves the statement as
/// the suite writes it in GLO:FILTRO, the trace and the clipboard. A refused
/// statement is told. "Ver:" (Ventas, Remitos, Consumos) is kept per user.
/// The client code is only shown.
void HistorialVenta_FichaCliente(runtime::Long client, std::string_view code);

const runtime::WindowDescription& salesHistoryWindow();

}  // namespace kantova::clients
