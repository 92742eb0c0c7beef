#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// Registers the product tables declared in this layer (the price-list items).
void registerProductsDictionary();
/// Their demo rows: the prices of a few products in price lists 1 and 2.
void loadProductsDictionaryDemoData(db::Connection& connection);

}  // namespace kantova::dictionary
