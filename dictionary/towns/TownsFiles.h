#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::pickers {

/// Registers the files of the town and street pickers, the province-by-
/// country picker and the province and town record forms with the data
/// library's file registry, so that generic code and the schema creator
/// know them. Safe to call any number of times, from any thread.
void registerTownsFiles();

/// Their rows for a new demo database.
void loadTownsDemoData(db::Connection& connection);

}  // namespace kantova::pickers
