/*
 * Declares the family rooms table and its record PFSAL, of which each thread has a separate
 * instance.
 */
#include "dictionary/products/ProdFamiliasSalasRecord.h"

namespace kantova::dictionary {

const data::FileDecl PROD_FAMILIAS_SALAS{
    .name = "PROD_FAMILIAS_SALAS",
    .prefix = "PFSAL",
    .table = "PROD_FAMILIAS_SALAS",
    .buffer = []() -> data::Record& { return PFSAL; },
    .create = data::makeRecord<ProdFamiliasSalasRecord>,
};

thread_local ProdFamiliasSalasRecord PFSAL{PROD_FAMILIAS_SALAS};

}  // namespace kantova::dictionary
