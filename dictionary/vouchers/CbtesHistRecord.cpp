/*
 * Pairs the CBTES_HIST declaration with a per-thread buffer for the change row being read or
 * written.
 */
#include "dictionary/vouchers/CbtesHistRecord.h"

namespace kantova::dictionary {

const data::FileDecl CBTES_HIST{
    .name = "CBTES_HIST",
    .prefix = "CBTH",
    .table = "CBTES_HIST",
    .buffer = []() -> data::Record& { return CBTH; },
    .create = data::makeRecord<CbtesHistRecord>,
};

thread_local CbtesHistRecord CBTH{CBTES_HIST};

}  // namespace kantova::dictionary
