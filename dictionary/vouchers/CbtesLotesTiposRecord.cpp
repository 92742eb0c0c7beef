/*
 * Describes the lot type table under three declarations, each with a per-thread buffer. The three
 * lot declarations name them as parents by matching number, so a lot and its type can be held
 * together three times over.
 */
#include "dictionary/vouchers/CbtesLotesTiposRecord.h"

namespace kantova::dictionary {

const data::FileDecl CBTES_LOTES_TIPOS{
    .name = "CBTES_LOTES_TIPOS",
    .prefix = "CBTLT",
    .table = "CBTES_LOTES_TIPOS",
    .buffer = []() -> data::Record& { return CBTLT; },
    .create = data::makeRecord<CbtesLotesTiposRecord>,
};

// Shares the table and record type with the first declaration but returns CBTLT2, so its reads
// leave CBTLT as it was.
const data::FileDecl CBTES_LOTES_TIPOS2{
    .name = "CBTES_LOTES_TIPOS2",
    .prefix = "CBTLT2",
    .table = "CBTES_LOTES_TIPOS",
    .buffer = []() -> data::Record& { return CBTLT2; },
    .create = data::makeRecord<CbtesLotesTiposRecord>,
    .secondOf = &CBTES_LOTES_TIPOS,
};

const data::FileDecl CBTES_LOTES_TIPOS3{
    .name = "CBTES_LOTES_TIPOS3",
    .prefix = "CBTLT3",
    .table = "CBTES_LOTES_TIPOS",
    .buffer = []() -> data::Record& { return CBTLT3; },
    .create = data::makeRecord<CbtesLotesTiposRecord>,
    .secondOf = &CBTES_LOTES_TIPOS,
};

thread_local CbtesLotesTiposRecord CBTLT{CBTES_LOTES_TIPOS};
thread_local CbtesLotesTiposRecord CBTLT2{CBTES_LOTES_TIPOS2};
thread_local CbtesLotesTiposRecord CBTLT3{CBTES_LOTES_TIPOS3};

}  // namespace kantova::dictionary
