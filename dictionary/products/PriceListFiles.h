#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// Registers the price lists (two definitions) with their named users, the
/// product families (three definitions), the presentations, the families'
/// rooms and the product-room links.
void registerPriceListFiles();

/// Their demo rows: price lists of every kind and user rule, families
/// active and inactive with their rooms, presentations, and rooms linked to
/// the demo products "PROD0001" to "PROD0003".
void loadPriceListDemoData(db::Connection& connection);

}  // namespace kantova::dictionary
