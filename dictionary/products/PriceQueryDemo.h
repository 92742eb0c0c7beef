#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// What the contract price query shows beyond the products' demo rows: the
/// instalments of the price lists, a price in dollars in the wholesale list,
/// and the thirty seats of the events hall (sector 12), products of type 'L'
/// in rows A to C, described so that they list after the other products.
void loadPriceQueryDemo(db::Connection& connection);

}  // namespace kantova::dictionary
