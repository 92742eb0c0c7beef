#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::clients {

/// The demo rows the older client form shows: client 401 with every tab
/// filled (rows in the six lists, change history, two fingerprints and a
/// card number), and client 402, a holder referenced by 401 and by two
/// members of its own (403, 404). Loaded after the client form's demo.
void loadOldClientFormDemoData(db::Connection& connection);

}  // namespace kantova::clients
