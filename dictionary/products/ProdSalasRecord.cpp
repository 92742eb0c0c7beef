/*
 * Binds ProdSalasRecord to table Prod_Salas, spelled here in mixed case unlike the declaration's
 * name; each thread has its own PSAL.
 */
#include "dictionary/products/ProdSalasRecord.h"

namespace kantova::dictionary {

const data::FileDecl PROD_SALAS{
    .name = "PROD_SALAS",
    .prefix = "PSAL",
    .table = "Prod_Salas",
    .buffer = []() -> data::Record& { return PSAL; },
    .create = data::makeRecord<ProdSalasRecord>,
};

thread_local ProdSalasRecord PSAL{PROD_SALAS};

}  // namespace kantova::dictionary
