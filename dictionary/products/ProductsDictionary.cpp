#include "dictionary/products/ProductsDictionary.h"

#include <mutex>
#include <string>

#include "dictionary/products/PriceListFiles.h"
#include "dictionary/products/ProdCliPreciosRecord.h"
#include "dictionary/products/ProductosCompRecord.h"
#include "dictionary/products/ProdFamiliasHorariosRecord.h"
#include "dictionary/products/ProdHorariosRecord.h"
#include "dictionary/products/ProdListasPreciosItemsRecord.h"
#include "dictionary/products/ProdUnidMedidasRecord.h"
#include "dictionary/products/ProductosEtiquetasRecord.h"
#include "dictionary/products/ProductosRecord.h"
#include "dictionary/products/ProductosStockMovRecord.h"
#include "dictionary/products/ProductsDemo.h"
#include "dictionary/products/TracedProductsDemo.h"
#include "dictionary/products/TabEtiquetasRecord.h"
#include "dictionary/products/TimetableSlotsDemo.h"
#include "dictionary/products/TimetableFamiliesDemo.h"
#include "dictionary/products/PriceQueryDemo.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/db/Connection.h"

namespace kantova::dictionary {

void registerProductsDictionary() {
  static std::once_flag once;
  std::call_once(once, [] {
    data::FileRegistry::add(PROD_LISTAS_PRECIOS_ITEMS);
    for (const data::FileDecl* file : {&PRODUCTOS, &PRODUCTOS2, &PRODUCTOS3, &PRODUCTOS4})
      data::FileRegistry::add(*file);
    for (const data::FileDecl* file : {&PROD_UNID_MEDIDAS, &PROD_UNID_MEDIDAS2, &PROD_UNID_MEDIDAS3, &TAB_ETIQUETAS,
                                       &PRODUCTOS_ETIQUETAS, &PRODUCTOS_STOCK_MOV})
      data::FileRegistry::add(*file);
    data::FileRegistry::add(PROD_CLI_PRECIOS);
    // The families' timetable slots and the products given in each, which the contracts choose from.
    for (const data::FileDecl* file : {&PROD_FAMILIAS_HORARIOS, &PROD_HORARIOS}) data::FileRegistry::add(*file);
    // The components of a product, which price formulas read.
    data::FileRegistry::add(PRODUCTOS_COMP);
  });
  registerPriceListFiles();
}

void loadProductsDictionaryDemoData(db::Connection& connection) {
  // List 1 is the general list, list 2 a members' list whose fee holds from
  // 1 March 2026 on. "GIMNASIO" has a row at 0 in list 2: it is free for
  // members, and the swimming class costs members 2500. Prices are in the
  // national currency, "PES".
  for (const char* row : {"(1, 'CUOTA_SOCIAL', 'PES', 15000, '2026-01-01', NULL)",
                          "(1, 'GIMNASIO', 'PES', 8000, '2026-01-01', NULL)",
                          "(1, 'PILETA', 'PES', 6500.5, '2026-01-01', NULL)",
                          "(2, 'CUOTA_SOCIAL', 'PES', 12500, '2026-03-01', NULL)",
                          "(2, 'GIMNASIO', 'PES', 0, '2026-01-01', NULL)",
                          "(2, 'NAT-CLA', 'PES', 2500, '2026-01-01', NULL)"})
    connection.execute(std::string("INSERT INTO PROD_LISTAS_PRECIOS_ITEMS (Id_Lista_Precio, Id_Producto, Id_Moneda, "
                                   "Precio, Fecha_Desde_D, Fecha_Hasta_D) VALUES ") + row);
  // The products the price lists and the demo vouchers name. The club's
  // fee, gym, pool and lockers are in their families (which the client's histories
  // tell apart) and post to sales (alias 4101) with its cost centre, as
  // billing needs.
  for (const char* row :
       {"('CUOTA_SOCIAL', 'Cuota Social', 'Cuota', 1, 1, 0, '5', 'UN', 12396.69, 0, 15000, 1, 10, 4101, 'COM')",
        "('GIMNASIO', 'Gimnasio - Pase Libre', 'Gimnasio', 1, 1, 0, '5', 'UN', 6611.57, 0, 8000, 1, 20, 4101, 'COM')",
        "('PILETA', 'Pileta Libre', 'Pileta', 1, 1, 0, '5', 'UN', 5372.31, 0, 6500.5, 1, 30, 4101, 'COM')",
        "('CASILLERO', 'Alquiler de Casillero', 'Casillero', 1, 1, 0, '5', 'UN', 2066.12, 0, 2500, 1, 0, 4101, 'COM')",
        "('PROD0001', 'Entrada General', 'Entrada', 1, 1, 0, '5', 'UN', 2479.34, 0, 3000, 0, 0, NULL, NULL)",
        "('PROD0002', 'Entrada Platea', 'Platea', 1, 1, 0, '5', 'UN', 4132.23, 0, 5000, 0, 0, NULL, NULL)",
        "('PROD0003', 'Entrada Palco', 'Palco', 1, 1, 0, '5', 'UN', 6611.57, 0, 8000, 0, 0, NULL, NULL)",
        "('TOALLA', 'Toalla de Cortesía', 'Toalla', 1, 1, 1, '5', 'UN', 0, 0, 0, 0, 0, NULL, NULL)"})
    connection.execute(std::string("INSERT INTO PRODUCTOS (Id_Producto, Descripcion_Detallada, Descripcion_Resumida, "
                                   "Vendible, Activo, Maneja_Stock, Id_Iva, Id_Unidad_Medida, Precio_Gravado, "
                                   "Precio_Exento, Precio_Final, Flag_Mes, Id_Familia, Id_Alias_Cta_Cont, "
                                   "Id_Centro_Costo) VALUES ") + row);
  loadPriceListDemoData(connection);
  loadProductsDemoData(connection);
  loadTimetableSlotsDemo(connection);
  loadTimetableFamiliesDemo(connection);
  loadPriceQueryDemo(connection);
  loadTracedProductsDemoData(connection);
}

}  // namespace kantova::dictionary
