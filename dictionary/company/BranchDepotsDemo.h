#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::company {

/// Gives the demo branches their depots (a physical depot and one of its
/// locations), once the branches and the depots are in.
void loadBranchDepotsDemoData(db::Connection& connection);

}  // namespace kantova::company
