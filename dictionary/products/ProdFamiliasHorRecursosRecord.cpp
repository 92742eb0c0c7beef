/*
 * Declares the slot resource table, whose SQL name is in mixed case while the declared name is in
 * capitals, and its per-thread record.
 */
#include "dictionary/products/ProdFamiliasHorRecursosRecord.h"

namespace kantova::dictionary {

const data::FileDecl PROD_FAMILIAS_HOR_RECURSOS{
    .name = "PROD_FAMILIAS_HOR_RECURSOS",
    .prefix = "PFHREC",
    .table = "Prod_Familias_Hor_Recursos",
    .buffer = []() -> data::Record& { return PFHREC; },
    .create = data::makeRecord<ProdFamiliasHorRecursosRecord>,
};

thread_local ProdFamiliasHorRecursosRecord PFHREC{PROD_FAMILIAS_HOR_RECURSOS};

}  // namespace kantova::dictionary
