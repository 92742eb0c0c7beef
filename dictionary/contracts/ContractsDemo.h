#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// The contract subsystem's demo rows beyond the first contracts: types of
/// every kind (multi-item, mono-product, limited to named users, inactive)
/// with their groups, subgroups and included products, the families'
/// timetable slots, contracts of every kind with their items, slots and a
/// service programme, and the parameters the contract windows read.
void loadContractsDemo(db::Connection& connection);

}  // namespace kantova::dictionary
