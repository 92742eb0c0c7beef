#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// Traced medicines with their GTINs (Id_Producto_Externo), so a code reader
/// or a pseudo terminal can feed the capture window with codes that name
/// demo products: "IBU400" 07791234567890, "AMOX500" 07790000000017,
/// "PARA1G" 7790001000015.
void loadTracedProductsDemoData(db::Connection& connection);

}  // namespace kantova::dictionary
