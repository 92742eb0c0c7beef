#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// Traced medicines with their GTINs (Id_Producto_Externo), so a code reader
/// or a pseudo terminal can feed the capture window with codes that name
/// demo products: "MED-IBU400" 07791234567890, "MED-AMOX500"
/// 07790000000017, "MED-PARA1G" 7790001000015. Their parent code is empty
/// and their codes sort after the older demo products, which the product
/// pickers' first pages show.
void loadTracedProductsDemoData(db::Connection& connection);

}  // namespace kantova::dictionary
