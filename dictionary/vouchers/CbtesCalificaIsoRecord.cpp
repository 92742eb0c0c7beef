/*
 * Defines the declaration of the voucher ratings and their per-thread record buffer.
 */
#include "dictionary/vouchers/CbtesCalificaIsoRecord.h"

namespace kantova::dictionary {

// Both callbacks must use the same record type: one returns the thread's buffer, the other makes a
// new record.
const data::FileDecl CBTES_CALIFICA_ISO{
    .name = "CBTES_CALIFICA_ISO",
    .prefix = "CBTISO",
    .table = "CBTES_CALIFICA_ISO",
    .buffer = []() -> data::Record& { return CBTISO; },
    .create = data::makeRecord<CbtesCalificaIsoRecord>,
};

thread_local CbtesCalificaIsoRecord CBTISO{CBTES_CALIFICA_ISO};

}  // namespace kantova::dictionary
