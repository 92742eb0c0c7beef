/*
 * Declares table PROD_HORARIOS and its buffer PRHOR, which is thread_local, so filling it in one
 * thread leaves another's untouched.
 */
#include "dictionary/products/ProdHorariosRecord.h"

namespace kantova::dictionary {

const data::FileDecl PROD_HORARIOS{
    .name = "PROD_HORARIOS",
    .prefix = "PRHOR",
    .table = "PROD_HORARIOS",
    .buffer = []() -> data::Record& { return PRHOR; },
    .create = data::makeRecord<ProdHorariosRecord>,
};

thread_local ProdHorariosRecord PRHOR{PROD_HORARIOS};

}  // namespace kantova::dictionary
