#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// Registers the product tables declared in this layer (the products in four
/// definitions and the price-list items).
void registerProductsDictionary();
/// Their demo rows: a few products and their prices in price lists 1 and 2.
void loadProductsDictionaryDemoData(db::Connection& connection);

}  // namespace kantova::dictionary
