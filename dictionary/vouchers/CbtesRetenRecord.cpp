/*
 * Ties the withholding table to its record: the declaration's lambda hands out the calling
 * thread's buffer, which is itself built from that declaration.
 */
#include "dictionary/vouchers/CbtesRetenRecord.h"

namespace kantova::dictionary {

const data::FileDecl CBTES_RETEN{
    .name = "CBTES_RETEN",
    .prefix = "CBTRET",
    .table = "CBTES_RETEN",
    .buffer = []() -> data::Record& { return CBTRET; },
    .create = data::makeRecord<CbtesRetenRecord>,
};

thread_local CbtesRetenRecord CBTRET{CBTES_RETEN};

}  // namespace kantova::dictionary
