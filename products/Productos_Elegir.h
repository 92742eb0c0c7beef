#pragma once

namespace kantova::products {

/// "Productos:Elegir" (export PRODUCTOS:ELEGIR@F): chooses a product into
/// the PRODUCTOS buffer, with the branch's depot stock and the account.
void Productos_Elegir();
/// "Productos2:Elegir", "Productos3:Elegir" and "Productos4:Elegir": the same
/// choice into PRODUCTOS2, PRODUCTOS3 and PRODUCTOS4, so that a caller's
/// row in PRODUCTOS stays.
void Productos2_Elegir();
void Productos3_Elegir();
void Productos4_Elegir();

}  // namespace kantova::products
