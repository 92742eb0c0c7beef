/*
 * Declares the physical depot table twice, each definition with its own per-thread row buffer, so
 * code can read a second depot through DEPFIS2 without disturbing the row held in DEPFIS.
 */
#include "dictionary/company/DepFisicosRecord.h"

namespace kantova::company {

const data::FileDecl DEP_FISICOS{
    .name = "DEP_FISICOS",
    .prefix = "DEPFIS",
    .table = "DEP_FISICOS",
    .buffer = []() -> data::Record& { return DEPFIS; },
    .create = data::makeRecord<DepFisicosRecord>,
};

// Shares table and record class with DEP_FISICOS; secondOf ties it back to that first definition.
const data::FileDecl DEP_FISICOS2{
    .name = "DEP_FISICOS2",
    .prefix = "DEPFIS2",
    .table = "DEP_FISICOS",
    .buffer = []() -> data::Record& { return DEPFIS2; },
    .create = data::makeRecord<DepFisicosRecord>,
    .secondOf = &DEP_FISICOS,
};

thread_local DepFisicosRecord DEPFIS{DEP_FISICOS};
thread_local DepFisicosRecord DEPFIS2{DEP_FISICOS2};

}  // namespace kantova::company
