#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::clients {

/// Printable forms already issued to demo clients: client 3 holds two
/// service contracts and a receipt, client 232 a receipt. Loaded after the clients
/// and the form types.
void loadIssuedFormsDemoData(db::Connection& connection);

}  // namespace kantova::clients
