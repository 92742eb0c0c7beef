/*
 * Pairs the CBTES_CTAS_CONTABLES declaration with a journal line buffer per thread, so threads
 * never overwrite each other's current line.
 */
#include "dictionary/vouchers/CbtesCtasContablesRecord.h"

namespace kantova::dictionary {

const data::FileDecl CBTES_CTAS_CONTABLES{
    .name = "CBTES_CTAS_CONTABLES",
    .prefix = "CBTCTA",
    .table = "CBTES_CTAS_CONTABLES",
    .buffer = []() -> data::Record& { return CBTCTA; },
    .create = data::makeRecord<CbtesCtasContablesRecord>,
};

thread_local CbtesCtasContablesRecord CBTCTA{CBTES_CTAS_CONTABLES};

}  // namespace kantova::dictionary
