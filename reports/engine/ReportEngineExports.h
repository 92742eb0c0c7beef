#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::reports {

/// Adds the dynamic report engine's export, "REPORTE:RPT@Fsb" (the report id).
void registerReportEngineExports(runtime::ExportTable& table);

}  // namespace kantova::reports
