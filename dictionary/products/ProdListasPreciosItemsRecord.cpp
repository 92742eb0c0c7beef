/*
 * Declares PROD_LISTAS_PRECIOS_ITEMS with two routes to a record: `buffer` gives the calling
 * thread's PROLPI, while `create` names makeRecord for the same class.
 */
#include "dictionary/products/ProdListasPreciosItemsRecord.h"

namespace kantova::dictionary {

const data::FileDecl PROD_LISTAS_PRECIOS_ITEMS{
    .name = "PROD_LISTAS_PRECIOS_ITEMS",
    .prefix = "PROLPI",
    .table = "PROD_LISTAS_PRECIOS_ITEMS",
    .buffer = []() -> data::Record& { return PROLPI; },
    .create = data::makeRecord<ProdListasPreciosItemsRecord>,
};

thread_local ProdListasPreciosItemsRecord PROLPI{PROD_LISTAS_PRECIOS_ITEMS};

}  // namespace kantova::dictionary
