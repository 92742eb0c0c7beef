#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::pickers {

/// Registers the countries and provinces (each with its second definition),
/// the nationalities and the zones (the files of the country, nationality,
/// province and zone pickers and the zone table) with the data library's file registry, so
/// that generic code and the schema creator know them. Safe to call any
/// number of times, from any thread.
void registerGeographyFiles();

/// Their rows for a new demo database: five countries (Argentina "ARG",
/// Uruguay "URU", ...), seven provinces (Buenos Aires, Córdoba, Santa Fe,
/// ...), the zones and the nationalities.
void loadGeographyDemoData(db::Connection& connection);

}  // namespace kantova::pickers
