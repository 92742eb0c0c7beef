/*
 * Defines the cost centre file and its buffer; the lambda returns the CEN that belongs to the
 * calling thread.
 */
#include "dictionary/accounting/CentroCostosRecord.h"

namespace kantova::dictionary {

const data::FileDecl CENTRO_COSTOS{
    .name = "CENTRO_COSTOS",
    .prefix = "CEN",
    .table = "CENTRO_COSTOS",
    .buffer = []() -> data::Record& { return CEN; },
    .create = data::makeRecord<CentroCostosRecord>,
};

thread_local CentroCostosRecord CEN{CENTRO_COSTOS};

}  // namespace kantova::dictionary
