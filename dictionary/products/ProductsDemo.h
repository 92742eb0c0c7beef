#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// The demo catalogue of products beyond the club's fees: a shop and a
/// cafeteria with parents and children, several families, presentations and
/// units, suppliers, depot locations, prices, account aliases and business
/// units; the items of two price lists, stock movements, labels and the
/// products' labels.
void loadProductsDemoData(db::Connection& connection);

}  // namespace kantova::dictionary
