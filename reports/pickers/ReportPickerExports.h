#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::reports {

/// Adds the report group pickers' exports ("TAB_REPORTES:ELEGIR:GRUPO@F",
/// "SELECTTAB_REPORTES2@F") and catalogues their windows.
void registerReportPickerExports(runtime::ExportTable& table);

}  // namespace kantova::reports
