#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// The demo dynamic report's filter fields, in the data library's extra
/// fields (set "RPT", owner the report id): the required price list its
/// first band's statement names, and an optional note printed with the
/// filters.
void loadReportFiltersDemoData(db::Connection& connection);

}  // namespace kantova::dictionary
