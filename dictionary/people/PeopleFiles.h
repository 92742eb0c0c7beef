#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::pickers {

/// Registers the files of the seller, collector, plan, teacher and campaign
/// pickers with the data library's file registry, so that generic code and
/// the schema creator know them. Safe to call any number of times, from any
/// thread.
void registerPeopleFiles();

/// Their rows for a new demo database.
void loadPeopleDemoData(db::Connection& connection);

}  // namespace kantova::pickers
