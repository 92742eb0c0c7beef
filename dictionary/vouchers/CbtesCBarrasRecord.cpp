/*
 * Defines the declaration of the voucher bar codes and their per-thread record buffer.
 */
#include "dictionary/vouchers/CbtesCBarrasRecord.h"

namespace kantova::dictionary {

const data::FileDecl CBTES_CBARRAS{
    .name = "CBTES_CBARRAS",
    .prefix = "CBTCB",
    .table = "CBTES_CBARRAS",
    .buffer = []() -> data::Record& { return CBTCB; },
    .create = data::makeRecord<CbtesCBarrasRecord>,
};

// The declaration comes first in this source file because this record is constructed from it.
thread_local CbtesCBarrasRecord CBTCB{CBTES_CBARRAS};

}  // namespace kantova::dictionary
