/*
 * Declares the product VAT rate table and its buffer PIVA, which is reached through a function
 * because each thread has its own.
 */
#include "dictionary/company/ProductosTasaIvaRecord.h"

namespace kantova::company {

const data::FileDecl PRODUCTOS_TASAIVA{
    .name = "PRODUCTOS_TASAIVA",
    .prefix = "PIVA",
    .table = "PRODUCTOS_TASAIVA",
    .buffer = []() -> data::Record& { return PIVA; },
    .create = data::makeRecord<ProductosTasaIvaRecord>,
};

thread_local ProductosTasaIvaRecord PIVA{PRODUCTOS_TASAIVA};

}  // namespace kantova::company
