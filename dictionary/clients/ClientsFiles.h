#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::clients {

/// Registers the client tables (CLIENTES in its three definitions, its child
/// and satellite tables and the client code tables) with the data library's
/// file registry. Safe to call any number of times, from any thread.
void registerClientsFiles();

/// Their rows for a new demo database, and the parameter the client pickers
/// read (Creden_Mifare).
void loadClientsDemoData(db::Connection& connection);

}  // namespace kantova::clients
