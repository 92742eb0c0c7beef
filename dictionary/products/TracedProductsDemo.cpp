/*
 * Inserts three medicines into PRODUCTOS, one statement per row, each sellable, active and
 * stock-managed with its prices at 0.
 */
#include "dictionary/products/TracedProductsDemo.h"

#include <string>

#include "platform/db/Connection.h"

namespace kantova::dictionary {

void loadTracedProductsDemoData(db::Connection& connection) {
  // Each string is a whole VALUES tuple, so its thirteen values must keep the order of the column
  // list below. The external codes are quoted as text, which keeps the leading 0 of
  // '07791234567890'.
  for (const char* row : {"('MED-IBU400', 'Ibuprofeno 400 mg x 10', 'Ibuprofeno 400', '07791234567890', '', 1, 1, 1, '5', 'UN', 0, 0, 0)",
                          "('MED-AMOX500', 'Amoxicilina 500 mg x 16', 'Amoxicilina 500', '07790000000017', '', 1, 1, 1, '5', 'UN', 0, 0, 0)",
                          "('MED-PARA1G', 'Paracetamol 1 g x 8', 'Paracetamol 1 g', '7790001000015', '', 1, 1, 1, '5', 'UN', 0, 0, 0)"})
    connection.execute(std::string("INSERT INTO PRODUCTOS (Id_Producto, Descripcion_Detallada, Descripcion_Resumida, "
                                   "Id_Producto_Externo, Id_Producto_Padre, Vendible, Activo, Maneja_Stock, Id_Iva, Id_Unidad_Medida, "
                                   "Precio_Gravado, Precio_Exento, Precio_Final) VALUES ") +
                       row);
}

}  // namespace kantova::dictionary
