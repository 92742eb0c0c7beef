/*
 * Connects the CBTES_COND_VTAS declaration with a per-thread buffer; the two refer to each other,
 * the declaration through its lambda.
 */
#include "dictionary/vouchers/CbtesCondVtasRecord.h"

namespace kantova::dictionary {

const data::FileDecl CBTES_COND_VTAS{
    .name = "CBTES_COND_VTAS",
    .prefix = "CBTCV",
    .table = "CBTES_COND_VTAS",
    .buffer = []() -> data::Record& { return CBTCV; },
    .create = data::makeRecord<CbtesCondVtasRecord>,
};

thread_local CbtesCondVtasRecord CBTCV{CBTES_COND_VTAS};

}  // namespace kantova::dictionary
