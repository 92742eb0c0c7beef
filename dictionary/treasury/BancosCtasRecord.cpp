/*
 * Declares three definitions of the bank accounts over one table, each tied to its own buffer, so
 * that a thread can hold three accounts at once while all read and write the same rows.
 */
#include "dictionary/treasury/BancosCtasRecord.h"

namespace kantova::dictionary {

const data::FileDecl BANCOS_CTAS{
    .name = "BANCOS_CTAS",
    .prefix = "BCTA",
    .table = "BANCOS_CTAS",
    .buffer = []() -> data::Record& { return BCTA; },
    .create = data::makeRecord<BancosCtasRecord>,
};

const data::FileDecl BANCOS_CTAS2{
    .name = "BANCOS_CTAS2",
    .prefix = "BCTA2",
    .table = "BANCOS_CTAS",
    .buffer = []() -> data::Record& { return BCTA2; },
    .create = data::makeRecord<BancosCtasRecord>,
    .secondOf = &BANCOS_CTAS,
};

const data::FileDecl BANCOS_CTAS3{
    .name = "BANCOS_CTAS3",
    .prefix = "BCTA3",
    .table = "BANCOS_CTAS",
    .buffer = []() -> data::Record& { return BCTA3; },
    .create = data::makeRecord<BancosCtasRecord>,
    .secondOf = &BANCOS_CTAS,
};

// Each thread gets its own three buffers; the lambdas above return those of the calling thread.
thread_local BancosCtasRecord BCTA{BANCOS_CTAS};
thread_local BancosCtasRecord BCTA2{BANCOS_CTAS2};
thread_local BancosCtasRecord BCTA3{BANCOS_CTAS3};

}  // namespace kantova::dictionary
