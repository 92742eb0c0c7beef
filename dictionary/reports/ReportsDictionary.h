#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// Registers the report definition tables: the reports and groups of the
/// report tree (two definitions), their bands, the bands' columns and the
/// users allowed to run a report.
void registerReportsDictionary();
/// Their demo rows: two groups, a dynamic report of two bands over the demo
/// price lists and providers, one report each of the other kinds, and one
/// report that only a listed user may run.
void loadReportsDictionaryDemoData(db::Connection& connection);

}  // namespace kantova::dictionary
