#include "dictionary/products/ProductsDictionary.h"

#include <mutex>
#include <string>

#include "dictionary/products/PriceListFiles.h"
#include "dictionary/products/ProdListasPreciosItemsRecord.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/db/Connection.h"

namespace kantova::dictionary {

void registerProductsDictionary() {
  static std::once_flag once;
  std::call_once(once, [] { data::FileRegistry::add(PROD_LISTAS_PRECIOS_ITEMS); });
  registerPriceListFiles();
}

void loadProductsDictionaryDemoData(db::Connection& connection) {
  // List 1 is the general list, list 2 a members' list whose fee holds from
  // 1 March 2026 on. "GIMNASIO" has a row at 0 in list 2: it is free for
  // members. Prices are in the national currency, "PES".
  for (const char* row : {"(1, 'CUOTA_SOCIAL', 'PES', 15000, '2026-01-01', NULL)",
                          "(1, 'GIMNASIO', 'PES', 8000, '2026-01-01', NULL)",
                          "(1, 'PILETA', 'PES', 6500.5, '2026-01-01', NULL)",
                          "(2, 'CUOTA_SOCIAL', 'PES', 12500, '2026-03-01', NULL)",
                          "(2, 'GIMNASIO', 'PES', 0, '2026-01-01', NULL)"})
    connection.execute(std::string("INSERT INTO PROD_LISTAS_PRECIOS_ITEMS (Id_Lista_Precio, Id_Producto, Id_Moneda, "
                                   "Precio, Fecha_Desde_D, Fecha_Hasta_D) VALUES ") + row);
  loadPriceListDemoData(connection);
}

}  // namespace kantova::dictionary
