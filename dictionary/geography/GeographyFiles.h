#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::pickers {

/// Registers the files of the country, nationality, province and zone
/// pickers and the zone table with the data library's file registry, so
/// that generic code and the schema creator know them. Safe to call any
/// number of times, from any thread.
void registerGeographyFiles();

/// Their rows for a new demo database.
void loadGeographyDemoData(db::Connection& connection);

}  // namespace kantova::pickers
