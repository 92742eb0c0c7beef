#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::clients {

/// The demo rows the client selection windows and the client forms read:
/// about thirty clients (numbers 101 to 130) of every person type, market,
/// business unit, zone and street, with birthdays in every month, last paid
/// instalments, a group holder and its members, due dates, contracts,
/// vouchers with and without balance and issued forms; a client type that
/// restricts age and sex; the sellers of a user; and the parameters these
/// windows read. Loaded after the vouchers and the contracts.
void loadClientSelectionDemoData(db::Connection& connection);

}  // namespace kantova::clients
