#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::company {

/// Registers the files of the company-structure and tax pickers with the
/// data library's file registry, so that generic code and the schema creator
/// know them. Safe to call any number of times, from any thread.
void registerCompanyFiles();

/// Their rows for a new demo database.
void loadCompanyDemoData(db::Connection& connection);

}  // namespace kantova::company
