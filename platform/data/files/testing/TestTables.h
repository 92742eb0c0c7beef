#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::data::testing {

/// Registers the platform tests' own tables (PRUEBA_PAISES, PRUEBA_PROVINCIAS,
/// PRUEBA_LOCALIDADES, each with its second definition, and PRUEBA_TEL_TIPOS)
/// with the file registry. Safe to call any number of times, from any thread.
void registerTestTables();

/// Their rows: five countries (Argentina "ARG", Uruguay "URU", ...), seven
/// provinces, eleven towns numbered 1 to 11 and five phone types, in one
/// transaction of the connection. Loading twice fails with the engine's
/// duplicate-key error (db::DbError) and leaves the first load.
void loadTestTableRows(db::Connection& connection);

}  // namespace kantova::data::testing
