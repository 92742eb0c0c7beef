#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::reports {

/// Adds the report tree ("REPORTES@F") and the printable-form template
/// editor ("FORMULARIOS:FORMULADOR@FRsc", the template by reference).
void registerReportsExports(runtime::ExportTable& table);

}  // namespace kantova::reports
