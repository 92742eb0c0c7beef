#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::pickers {

/// Registers the towns (with their second definition) and the streets: the
/// files of the town and street pickers, the province-by-
/// country picker and the province and town record forms with the data
/// library's file registry, so that generic code and the schema creator
/// know them. Safe to call any number of times, from any thread.
void registerTownsFiles();

/// Their rows for a new demo database: eleven towns numbered 1 to 11, the
/// streets of a few, and the rates and tax codes of the provinces, which the
/// geography domain's demo rows must have loaded first.
void loadTownsDemoData(db::Connection& connection);

}  // namespace kantova::pickers
