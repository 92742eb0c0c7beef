/*
 * Declares table PRODUCTOS_COMP for ProductosCompRecord and gives each thread its own PCOM to hold
 * the current component row.
 */
#include "dictionary/products/ProductosCompRecord.h"

namespace kantova::dictionary {

const data::FileDecl PRODUCTOS_COMP{
    .name = "PRODUCTOS_COMP",
    .prefix = "PCOM",
    .table = "PRODUCTOS_COMP",
    .buffer = []() -> data::Record& { return PCOM; },
    .create = data::makeRecord<ProductosCompRecord>,
};

thread_local ProductosCompRecord PCOM{PRODUCTOS_COMP};

}  // namespace kantova::dictionary
