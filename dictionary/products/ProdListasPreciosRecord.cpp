/*
 * Declares one table twice, each declaration with its own per-thread buffer, so a thread can hold
 * two price lists at once.
 */
#include "dictionary/products/ProdListasPreciosRecord.h"

namespace kantova::dictionary {

const data::FileDecl PROD_LISTAS_PRECIOS{
    .name = "PROD_LISTAS_PRECIOS",
    .prefix = "PROLP",
    .table = "PROD_LISTAS_PRECIOS",
    .buffer = []() -> data::Record& { return PROLP; },
    .create = data::makeRecord<ProdListasPreciosRecord>,
};

// Repeats the table and class of the first declaration under another name, prefix and buffer;
// `secondOf` points back to it.
const data::FileDecl PROD_LISTAS_PRECIOS2{
    .name = "PROD_LISTAS_PRECIOS2",
    .prefix = "PROLP2",
    .table = "PROD_LISTAS_PRECIOS",
    .buffer = []() -> data::Record& { return PROLP2; },
    .create = data::makeRecord<ProdListasPreciosRecord>,
    .secondOf = &PROD_LISTAS_PRECIOS,
};

thread_local ProdListasPreciosRecord PROLP{PROD_LISTAS_PRECIOS};
thread_local ProdListasPreciosRecord PROLP2{PROD_LISTAS_PRECIOS2};

}  // namespace kantova::dictionary
