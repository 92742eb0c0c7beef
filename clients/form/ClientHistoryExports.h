#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::clients {

/// Adds a client's history windows and the access report to the export
/// table: HISTORIALVENTA_FICHACLIENTE@Flsb, HISTORIALCUOTAS_FICHACLIENTE@Flsb,
/// HISTORIALENTRADASALIDACDES_FICHACLIENTE@Flsb and ENTRADASALIDA:RPT@FBqbdbd
/// (its queue as rows of tab-separated fields, its dates as day numbers,
/// dd/mm/yyyy or yyyy-mm-dd).
void registerClientHistoryExports(runtime::ExportTable& table);

}  // namespace kantova::clients
