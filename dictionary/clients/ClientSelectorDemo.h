#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::clients {

/// The demo rows only the client selectors read beyond the selection's own:
/// contract groups and subgroups on the demo contracts, and one saved
/// preset of the in-memory selector for the demo user ("Activos con
/// e-mail"). Loaded after the contracts.
void loadClientSelectorDemoData(db::Connection& connection);

}  // namespace kantova::clients
