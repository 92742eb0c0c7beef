#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::clients {

/// The demo rows of the category change and of the holders of boat clients:
/// a client type that admits only men up to 70 years ("Timonel") and an
/// open one for boats; the boat client 231 with two holders (client 202, the
/// active owner, who has no relation row, and client 201, authorised once
/// and removed); client 232, a young woman whose category is to change.
/// Loaded after the reduced forms' clients.
void loadBoatHoldersDemoData(db::Connection& connection);

}  // namespace kantova::clients
