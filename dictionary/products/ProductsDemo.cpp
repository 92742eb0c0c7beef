/*
 * Fills the product tables with a fixed set of demo rows. loadProductsDemoData is the entry point:
 * it writes the units, then the products, then the price list items, stock movements and labels
 * that name those products by code. Products come from the kProducts array and go through one
 * parameterised INSERT per row, since some of their columns are derived; the other tables get
 * literal value tuples through insertRows. The codes tie the tables together, so renaming a
 * product means changing it in the later tuples too.
 */
#include "dictionary/products/ProductsDemo.h"
#include "dictionary/DemoRows.h"

#include <initializer_list>
#include <string>

#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"

namespace kantova::dictionary {

namespace {

using db::SqlValue;

// One row of kProducts. The array fills it by position, so a field added or moved here has to be
// added or moved in each row as well.
struct DemoProduct {
  const char* code;
  // Also the source of Descripcion_Resumida, which takes its first 50 bytes.
  const char* description;
  const char* external;
  // Code of the product this one is a variant of. Rows are inserted in array order, and parents
  // stand before their variants: REM-001 comes before REM-001-S, GIM-MES before GIM-MES-M.
  const char* parent;
  int stock;      // Maneja_Stock
  int saleable;   // Vendible
  int active;     // Activo
  int family;
  const char* presentation;
  const char* unit;
  // Kept as text so that no binary floating point touches the amount. It is bound twice: as it
  // stands for Precio_Final, and divided by 1.21 in SQL for Precio_Gravado, so "12100" gives a
  // taxed price of 10000.
  const char* price;  // Precio_Final, VAT included (21 %)
  const char* place;  // aisle, column, row and place number, "|"-separated
  int supplier;
  int alias;
  // The test is on the pointer, not on the content: only nullptr is written as NULL, any other
  // value as text.
  const char* businessUnit;  // nullptr: NULL
};

// Families are the price lists' demo families: the shop sells under the gym
// (20) and the natatorium (30), the cafeteria's products are not classified
// yet (1, "NO DEFINIDO") and the maintenance supplies have no family (0);
// 40 is the holiday camp, 9201 the workshops. Suppliers are the providers'
// demo rows; account aliases are the demo chart's (4101 sales, 5101 costs).
constexpr DemoProduct kProducts[] = {
    {"REM-001", "Remera Deportiva Algodón", "EXT-REM-001", "", 1, 1, 1, 20, "UNI", "UN", "12100", "A|1|1|R-01", 1, 4101, "01"},
    {"REM-001-S", "Remera Deportiva Algodón Talle S", "EXT-REM-001S", "REM-001", 1, 1, 1, 20, "UNI", "UN", "12100", "A|1|2|R-02", 1, 4101, "01"},
    {"REM-001-M", "Remera Deportiva Algodón Talle M", "EXT-REM-001M", "REM-001", 1, 1, 1, 20, "UNI", "UN", "12100", "A|1|3|R-03", 1, 4101, "01"},
    {"REM-001-L", "Remera Deportiva Algodón Talle L", "EXT-REM-001L", "REM-001", 1, 1, 0, 20, "UNI", "UN", "12100", "A|1|4|R-04", 1, 4101, "01"},
    {"SHORT-01", "Short de Natación", "EXT-SH-01", "", 1, 1, 1, 30, "UNI", "UN", "15730", "A|2|1|S-01", 5, 4101, ""},
    {"GORRA-01", "Gorra de Natación Silicona", "EXT-GO-01", "", 1, 1, 1, 30, "UNI", "UN", "6050", "A|2|2|G-01", 5, 4101, nullptr},
    {"ANTIPARRA", "Antiparras Antiempañantes", "EXT-ANT-01", "", 1, 1, 1, 30, "UNI", "UN", "9680", "A|2|3|AN-01", 5, 4101, nullptr},
    {"BOLSO-01", "Bolso Deportivo del Club", "", "", 1, 1, 1, 20, "UNI", "UN", "24200", "A|3|1|B-01", 7, 4101, "02"},
    {"TOALLON", "Toallón con Escudo", "EXT-TOA-01", "", 1, 0, 1, 20, "UNI", "UN", "18150", "A|3|2|T-01", 7, 0, nullptr},
    {"AGUA-500", "Agua Mineral 500 cc", "7790001000011", "", 1, 1, 1, 1, "UNI", "UN", "1210", "B|1|1|C-01", 1, 4101, "01"},
    {"AGUA-1500", "Agua Mineral 1500 cc", "7790001000028", "", 1, 1, 1, 1, "UNI", "UN", "1936", "B|1|2|C-02", 1, 4101, "01"},
    {"ISOT-01", "Bebida Isotónica Naranja", "7790002000010", "", 1, 1, 1, 1, "UNI", "LT", "2420", "B|1|3|C-03", 1, 4101, "02"},
    {"CAFE-01", "Café en Grano", "CAFE-KG", "", 1, 0, 1, 1, "ND", "KG", "30250", "B|2|1|C-10", 2, 5101, nullptr},
    {"BARRA-01", "Barra de Cereal", "7790003000019", "", 1, 1, 1, 1, "UNI", "UN", "968", "B|2|2|C-11", 1, 4101, nullptr},
    {"SANDW-01", "Sándwich de Miga Jamón y Queso", "", "", 0, 1, 1, 1, "UNI", "UN", "3025", "", 0, 4101, "01"},
    {"GIM-MES", "Gimnasio Cuota Mensual", "", "", 0, 1, 1, 20, "MES", "UN", "8000", "", 0, 4101, nullptr},
    {"GIM-MES-M", "Gimnasio Cuota Mensual Mañana", "", "GIM-MES", 0, 1, 1, 20, "MES", "UN", "6500", "", 0, 4101, nullptr},
    {"GIM-MES-N", "Gimnasio Cuota Mensual Noche", "", "GIM-MES", 0, 1, 1, 20, "MES", "UN", "7000", "", 0, 4101, nullptr},
    {"SPIN-CLA", "Spinning Clase Suelta", "", "", 0, 1, 1, 20, "CLA", "HS", "2500", "", 0, 4101, "02"},
    {"SPIN-PAQ", "Spinning Paquete de 10 Clases", "", "", 0, 1, 1, 20, "PAQ10", "HS", "20000", "", 0, 4101, "02"},
    {"NAT-CLA", "Natación Clase Suelta", "", "", 0, 1, 1, 30, "CLA", "HS", "3000", "", 0, 4101, nullptr},
    {"NAT-ANUAL", "Natación Cuota Anual", "", "", 0, 1, 0, 30, "anual", "UN", "80000", "", 0, 4101, nullptr},
    {"COLONIA-EN", "Colonia de Vacaciones Enero", "", "", 0, 1, 1, 40, "MES", "UN", "95000", "", 0, 4101, "01"},
    {"TALLER-PIN", "Taller de Pintura", "", "", 0, 1, 1, 9201, "MES", "UN", "12000", "", 0, 4101, ""},
    {"CLORO-20", "Cloro Líquido Bidón 20 lt", "CLO-20", "", 1, 0, 1, 0, "ND", "LT", "14520", "C|1|1|M-01", 4, 5101, nullptr},
    {"PAPEL-A4", "Resma Papel A4", "PBA-A4", "", 1, 0, 1, 0, "UNI", "UN", "7260", "C|1|2|M-02", 5, 5101, nullptr},
};

// The four parts of a depot location ("A|1|2|R-02"); missing parts are empty.
std::string part(std::string_view place, int index) {
  // Drops one leading part per turn. With "A|1|2|R-02" and index 2 the view shrinks to "1|2|R-02"
  // and then to "2|R-02", from which the last line returns "2".
  for (int i = 0; i < index; ++i) {
    const std::size_t bar = place.find('|');
    // Fewer bars than `index` means the part is absent: "A|1" with index 2 ends here on the second
    // turn.
    if (bar == std::string_view::npos)
      return {};
    // The extra 1 skips the bar itself; without it the next search would find the same bar at
    // position 0 and the view would stop advancing.
    place.remove_prefix(bar + 1);
  }
  // For the last part find returns npos, and substr then takes all that is left, so index 3 of
  // "A|1|2|R-02" gives "R-02".
  return std::string(place.substr(0, place.find('|')));
}

// Writes kProducts row by row. The values are bound by position: 20 placeholders for 23 columns,
// because Id_Iva, Precio_Exento and Flag_Precio_For are constants in the statement. A new column
// needs its place in the column list, in VALUES and in the bound list alike.
void insertProducts(db::Connection& connection) {
  // The four parts of `place` go to Calle, Columna, Fila and Nro_Ubic in that order. The 50-byte
  // cut of the description matches the short column's declared size of 51, and no demo description
  // is long enough to be cut.
  for (const DemoProduct& p : kProducts)
    connection.execute(
        "INSERT INTO PRODUCTOS (Id_Producto, Descripcion_Detallada, Descripcion_Resumida, Id_Producto_Externo, "
        "Id_Producto_Padre, Maneja_Stock, Vendible, Activo, Id_Familia, Id_Present, Id_Unidad_Medida, Id_Iva, "
        "Precio_Gravado, Precio_Exento, Precio_Final, Calle, Columna, Fila, Nro_Ubic, Id_Proveedor, "
        "Id_Alias_Cta_Cont, Id_Unid_Negocio, Flag_Precio_For) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '5', CAST(? AS NUMERIC(18, 4)) / 1.21, 0, ?, ?, ?, ?, ?, ?, ?, ?, 0)",
        {SqlValue::text(p.code), SqlValue::text(p.description), SqlValue::text(std::string(p.description).substr(0, 50)),
         SqlValue::text(p.external), SqlValue::text(p.parent), SqlValue::integer(p.stock),
         SqlValue::integer(p.saleable), SqlValue::integer(p.active), SqlValue::integer(p.family),
         SqlValue::text(p.presentation), SqlValue::text(p.unit), SqlValue::text(p.price), SqlValue::text(p.price),
         SqlValue::text(part(p.place, 0)), SqlValue::text(part(p.place, 1)), SqlValue::text(part(p.place, 2)),
         SqlValue::text(part(p.place, 3)), SqlValue::integer(p.supplier), SqlValue::integer(p.alias),
         p.businessUnit ? SqlValue::text(p.businessUnit) : SqlValue::null()});
  // The swimming short is sold exempt of VAT; the others at the general rate.
  connection.execute("UPDATE PRODUCTOS SET Id_Iva = '3' WHERE Id_Producto = 'SHORT-01'");
}

}  // namespace

// Expects tables that do not hold these rows yet: product codes and movement numbers are fixed and
// are declared as primary keys. Price lists 2 and 3, families, presentations and suppliers are
// referred to by code but not written here. The movements are chosen to add up by type: REM-001-S
// in depot 001 has 40 - 12.5 = 27.5 in stock, 3 pending on sales orders and 50 on purchase orders.
void loadProductsDemoData(db::Connection& connection) {
  // Units come first because products refer to them by Id_Unidad_Medida; 'MT' is used by no demo
  // product.
  insertRows(connection, "INSERT INTO PROD_UNID_MEDIDAS (Id_Unidad_Medida, Descripcion)",
             {"('UN', 'Unidad')", "('KG', 'Kilogramo')", "('LT', 'Litro')", "('MT', 'Metro')", "('HS', 'Hora')"});
  // Must precede the prices, movements and labels below, which name these products. The list
  // prices equal the products' prices net of VAT: BOLSO-01 costs 24200 here and 24200 / 1.21 =
  // 20000 in list 3.
  insertProducts(connection);

  // The third list (management) sells the shop at its own prices; the
  // second (members) adds the cafeteria's water.
  insertRows(connection,
             "INSERT INTO PROD_LISTAS_PRECIOS_ITEMS (Id_Lista_Precio, Id_Producto, Id_Moneda, Precio, Fecha_Desde_D, "
             "Fecha_Hasta_D)",
             {"(3, 'REM-001', 'PES', 10000, '2026-01-01', NULL)", "(3, 'REM-001-L', 'PES', 10000, '2026-01-01', NULL)",
              "(3, 'SHORT-01', 'PES', 13000, '2026-01-01', NULL)", "(3, 'BOLSO-01', 'PES', 20000, '2026-01-01', NULL)",
              "(2, 'AGUA-500', 'PES', 1000, '2026-01-01', NULL)"});

  // Stock of depot 001 (Casa Central) and 002 (La Plata): entries, sales,
  // pending sales orders and purchase orders.
  insertRows(connection,
             "INSERT INTO PRODUCTOS_STOCK_MOV (Id_Movimiento, Id_Producto, Fecha, Tipo, Id_Deposito_Fisico, "
             "Id_Deposito_Log, Cantidad, Comprobante)",
             {"(1, 'REM-001-S', '2026-01-10', 'S', '001', '01', 40, 'REM 0001-00000120')",
              "(2, 'REM-001-S', '2026-02-03', 'S', '001', '01', -12.5, 'FAC 0001-00004411')",
              "(3, 'REM-001-S', '2026-02-04', 'P', '001', '01', 3, 'PED 0001-00000071')",
              "(4, 'REM-001-S', '2026-02-05', 'O', '001', '01', 50, 'OC 0001-00000033')",
              "(5, 'REM-001-S', '2026-01-12', 'S', '002', '01', 15, 'REM 0002-00000018')",
              "(6, 'REM-001-S', '2026-02-06', 'P', '002', '01', 1, 'PED 0002-00000009')",
              "(7, 'AGUA-500', '2026-01-05', 'S', '001', '01', 240, 'REM 0001-00000115')",
              "(8, 'AGUA-500', '2026-02-01', 'S', '001', '01', -37, 'FAC 0001-00004390')",
              "(9, 'AGUA-500', '2026-02-02', 'P', '001', '01', 24, 'PED 0001-00000068')",
              "(10, 'CAFE-01', '2026-01-20', 'S', '001', '02', 12.75, 'REM 0001-00000130')",
              "(11, 'CLORO-20', '2026-01-15', 'S', '001', '03', 8, 'REM 0001-00000125')",
              "(12, 'CLORO-20', '2026-02-10', 'O', '001', '03', 20, 'OC 0001-00000035')"});

  // Defines the label codes that the next insert attaches; they are matched by text, so the mixed
  // case of 'Talle' has to be the same in both.
  insertRows(connection, "INSERT INTO TAB_ETIQUETAS (Id_Etiqueta, Descripcion)",
             {"('OFERTA', 'Producto en oferta')", "('NUEVO', 'Nuevo ingreso')", "('SIN_TACC', 'Apto celíacos')",
              "('Talle', 'Se vende por talle')", "('DISCONT', 'Discontinuado')"});
  // A product may have several labels and a label several products, but each pair appears once, as
  // the primary key PORPRODUCTO requires. The last row is, by its own note, a label without a
  // product, so readers of this table meet one row that leads to none.
  insertRows(connection, "INSERT INTO PRODUCTOS_ETIQUETAS (Id_Producto, Id_Etiqueta, Tipo, Nota)",
             {"('REM-001', 'Talle', 'T', 'Talles S, M y L')", "('REM-001', 'NUEVO', 'N', '')",
              "('BARRA-01', 'SIN_TACC', 'S', 'Certificada')", "('AGUA-500', 'OFERTA', 'O', 'Dos por uno los lunes')",
              "('REM-001-L', 'DISCONT', 'D', '')", "('', 'OFERTA', 'O', 'Etiqueta sin producto')"});
}

}  // namespace kantova::dictionary
