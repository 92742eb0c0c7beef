#pragma once

namespace kantova::runtime {
class ExportTable;
}
namespace kantova::db {
class Connection;
}

namespace kantova::accounting {

/// Adds the accounting library's exports: the two account look-ups and the
/// three pickers.
void registerAccountingExports(runtime::ExportTable& table);
/// Registers the accounting tables (declared in the dictionary).
void registerAccountingFiles();
/// Their demo rows.
void loadAccountingDemoData(db::Connection& connection);

}  // namespace kantova::accounting
