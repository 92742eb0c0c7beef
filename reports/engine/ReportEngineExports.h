#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::reports {

/// Adds the dynamic report engine's exports, "REPORTE:RPT@Fsb" and the older
/// engine's "REPORTE:RPT:ANT@Fsb" (each with the report id).
void registerReportEngineExports(runtime::ExportTable& table);

}  // namespace kantova::reports
