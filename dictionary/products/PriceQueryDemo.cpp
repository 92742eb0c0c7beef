/*
 * Adds instalments, a dollar price and hall seats to demo data that is already loaded. The price
 * lists and the product REM-001 must be there first, because the updates change only existing rows
 * and do nothing when none match.
 */
#include "dictionary/products/PriceQueryDemo.h"

#include <string>

#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"

namespace kantova::dictionary {

void loadPriceQueryDemo(db::Connection& connection) {
  // The general list is paid at once (0 counts as one instalment); the
  // wholesale list in twelve.
  connection.execute("UPDATE PROD_LISTAS_PRECIOS SET Cant_Cuotas = 0");
  // Must follow the update of all lists above, which would otherwise set list 4 back to 0.
  connection.execute("UPDATE PROD_LISTAS_PRECIOS SET Cant_Cuotas = 12 WHERE Id_Lista_Precio = 4");
  connection.execute(
      "INSERT INTO PROD_LISTAS_PRECIOS_ITEMS (Id_Lista_Precio, Id_Producto, Id_Moneda, Precio, Fecha_Desde_D, "
      "Fecha_Hasta_D) VALUES (4, 'REM-001', 'DOL', 1, '2026-02-01', NULL)");
  connection.execute("UPDATE PRODUCTOS SET Tipo = 'P', Observaciones = 'Algodón peinado, cuello redondo.', "
                     "Datos_Part1 = 'Talles S a L' WHERE Id_Producto = 'REM-001'");
  const char* const rows[] = {"A", "B", "C"};
  for (const char* row : rows)
    for (int seat = 1; seat <= 10; ++seat) {
      const std::string number = std::to_string(seat);
      // Seats below 10 get a leading zero so that the codes sort as text in seat order: row A runs
      // from UBI-A01 to UBI-A10. The description and Columna keep the plain number, such as 1.
      const std::string code = std::string("UBI-") + row + (seat < 10 ? "0" : "") + number;
      const std::string description = std::string("Ubicación Salón Fila ") + row + " Asiento " + number;
      // The five bound values fill the placeholders in order: code, the description for both the
      // detailed and the short text, row, seat.
      connection.execute(
          "INSERT INTO PRODUCTOS (Id_Producto, Id_Producto_Padre, Id_Producto_Externo, Descripcion_Detallada, "
          "Descripcion_Resumida, Vendible, Activo, Maneja_Stock, Id_Familia, Id_Present, Id_Iva, Id_Unidad_Medida, "
          "Precio_Gravado, Precio_Exento, Precio_Final, Calle, Fila, Columna, Nro_Ubic, Id_Proveedor, "
          "Id_Alias_Cta_Cont, Tipo, Flag_Precio_For) VALUES (?, '', '', ?, ?, 1, 1, 0, 0, 'ND', '5', 'UN', 0, 0, 0, "
          "'12', ?, ?, '', 0, 0, 'L', 0)",
          {db::SqlValue::text(code), db::SqlValue::text(description), db::SqlValue::text(description),
           db::SqlValue::text(row), db::SqlValue::text(number)});
    }
}

}  // namespace kantova::dictionary
