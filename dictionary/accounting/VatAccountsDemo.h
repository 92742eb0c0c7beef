#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// The VAT output accounts of the demo chart (aliases 2101 for the single
/// account, 2102 to 2104 for the three rates), which billing posts to.
void loadVatAccountsDemo(db::Connection& connection);

}  // namespace kantova::dictionary
