/*
 * Describes one table under two declarations, each with its own buffer per thread, so that code
 * can hold two payment conditions at once.
 */
#include "dictionary/vouchers/CbtesCondPagoRecord.h"

namespace kantova::dictionary {

const data::FileDecl CBTES_COND_PAGO{
    .name = "CBTES_COND_PAGO",
    .prefix = "CBTCP",
    .table = "CBTES_COND_PAGO",
    .buffer = []() -> data::Record& { return CBTCP; },
    .create = data::makeRecord<CbtesCondPagoRecord>,
};

// The table name is the same as above; only the name, prefix and buffer differ.
const data::FileDecl CBTES_COND_PAGO2{
    .name = "CBTES_COND_PAGO2",
    .prefix = "CBTCP2",
    .table = "CBTES_COND_PAGO",
    .buffer = []() -> data::Record& { return CBTCP2; },
    .create = data::makeRecord<CbtesCondPagoRecord>,
    .secondOf = &CBTES_COND_PAGO,
};

thread_local CbtesCondPagoRecord CBTCP{CBTES_COND_PAGO};
thread_local CbtesCondPagoRecord CBTCP2{CBTES_COND_PAGO2};

}  // namespace kantova::dictionary
