/*
 * Declares the CBTES_RETEN_TIPOS table twice, each declaration with its own per-thread buffer of
 * the same record class.
 */
#include "dictionary/company/CbtesRetenTiposRecord.h"

namespace kantova::company {

const data::FileDecl CBTES_RETEN_TIPOS{
    .name = "CBTES_RETEN_TIPOS",
    .prefix = "CBTRETT",
    .table = "CBTES_RETEN_TIPOS",
    .buffer = []() -> data::Record& { return CBTRETT; },
    .create = data::makeRecord<CbtesRetenTiposRecord>,
};

// Same table as above under another name and prefix; secondOf links it to the first, and its
// lambda must return CBTRETT2, not CBTRETT.
const data::FileDecl CBTES_RETEN_TIPOS2{
    .name = "CBTES_RETEN_TIPOS2",
    .prefix = "CBTRETT2",
    .table = "CBTES_RETEN_TIPOS",
    .buffer = []() -> data::Record& { return CBTRETT2; },
    .create = data::makeRecord<CbtesRetenTiposRecord>,
    .secondOf = &CBTES_RETEN_TIPOS,
};

thread_local CbtesRetenTiposRecord CBTRETT{CBTES_RETEN_TIPOS};
thread_local CbtesRetenTiposRecord CBTRETT2{CBTES_RETEN_TIPOS2};

}  // namespace kantova::company
