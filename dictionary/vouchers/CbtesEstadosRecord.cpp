/*
 * Describes the state table under two declarations with separate per-thread buffers, so that
 * reading a state through one leaves the row held by the other alone.
 */
#include "dictionary/vouchers/CbtesEstadosRecord.h"

namespace kantova::dictionary {

const data::FileDecl CBTES_ESTADOS{
    .name = "CBTES_ESTADOS",
    .prefix = "CBTEST",
    .table = "CBTES_ESTADOS",
    .buffer = []() -> data::Record& { return CBTEST; },
    .create = data::makeRecord<CbtesEstadosRecord>,
};

// secondOf points back to the first declaration, whose table and record type this one shares.
const data::FileDecl CBTES_ESTADOS2{
    .name = "CBTES_ESTADOS2",
    .prefix = "CBTEST2",
    .table = "CBTES_ESTADOS",
    .buffer = []() -> data::Record& { return CBTEST2; },
    .create = data::makeRecord<CbtesEstadosRecord>,
    .secondOf = &CBTES_ESTADOS,
};

thread_local CbtesEstadosRecord CBTEST{CBTES_ESTADOS};
thread_local CbtesEstadosRecord CBTEST2{CBTES_ESTADOS2};

}  // namespace kantova::dictionary
