#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// The demo rows of the bank and account pickers: the account types by name,
/// company accounts of two units and of none (one inactive), client accounts
/// of every type the pickers tell apart, with co-holders, fixed-term deposits
/// maturing yesterday, today and later, and loans. The holders are the
/// shared demo clients 2, 3 and 4.
void loadTreasuryAccountsDemoData(db::Connection& connection);

}  // namespace kantova::dictionary
