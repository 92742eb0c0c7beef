#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::clients {

/// Printable forms already issued to demo clients: client 3 holds a member's
/// card and a receipt, client 232 a member's card. Loaded after the clients
/// and the form types.
void loadIssuedFormsDemoData(db::Connection& connection);

}  // namespace kantova::clients
