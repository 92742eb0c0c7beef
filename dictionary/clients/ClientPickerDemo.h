#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::clients {

/// What the client pickers read beside the demo clients: the parameters
/// that choose the picker, limit the clients to the user's sellers and name
/// the final consumer, and a client the family's holder owns without it
/// being one of its dependants. The demo user's sellers are the client
/// selection's.
void loadClientPickerDemoData(db::Connection& connection);

}  // namespace kantova::clients
