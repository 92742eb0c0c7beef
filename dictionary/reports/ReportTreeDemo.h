#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// The report tree's parameter: `Dir_Erp_Web`, the base address of the web
/// reports, blank until the installation sets it.
void loadReportTreeDemoData(db::Connection& connection);

}  // namespace kantova::dictionary
