/*
 * Declares table PROD_PRESENT and pairs it with PPRE, the current row that each thread holds for
 * itself.
 */
#include "dictionary/products/ProdPresentRecord.h"

namespace kantova::dictionary {

const data::FileDecl PROD_PRESENT{
    .name = "PROD_PRESENT",
    .prefix = "PPRE",
    .table = "PROD_PRESENT",
    .buffer = []() -> data::Record& { return PPRE; },
    .create = data::makeRecord<ProdPresentRecord>,
};

thread_local ProdPresentRecord PPRE{PROD_PRESENT};

}  // namespace kantova::dictionary
