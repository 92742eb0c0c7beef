#pragma once

namespace kantova::db {
class Connection;
}
namespace kantova::runtime {
class ExportTable;
}

namespace kantova::reports {

/// Adds the report tree ("REPORTES@F") and the printable-form template
/// editor ("FORMULARIOS:FORMULADOR@FRsc", the template by reference).
void registerReportsExports(runtime::ExportTable& table);

/// The report tree's parameter in a new database: `Dir_Erp_Web`, the base
/// address of the web reports, blank until the installation sets it.
void loadReportsDemoData(db::Connection& connection);

}  // namespace kantova::reports
