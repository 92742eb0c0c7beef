#pragma once

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
class Queue;
struct WindowDescription;
}  // namespace kantova::runtime

namespace kantova::clients {

/// "EntradaSalida:RPT" (export ENTRADASALIDA:RPT@FBqbdbd): prints the
/// passages its caller listed (`rows`, whose first ten fields are, by
/// position, those of the access history's rows), one line each, under
/// "Registro de Control de Acceso" with the range `from` – `to`. Its
/// progress window opens paused ("Go"), so that the printer, the copies, the
/// preview and the CSV export can be set first; "Cancelar" prints nothing.
/// With "Exportar a Entrada/Salida.csv" ticked the rows also go to
/// EntradaSalida.csv (";", no quotes, a header, nine columns, no time) in
/// the export folder. The preview and the fixed-printer choice, and the
/// printer while that choice is ticked, are kept per user; the printer
/// current before opening is current again after closing. On the "PDF"
/// printer the pages go to EntradaSalida.pdf in the export folder.
void EntradaSalida_Rpt(const runtime::Queue& rows, runtime::Long from, runtime::Long to);

const runtime::WindowDescription& accessReportWindow();

}  // namespace kantova::clients
