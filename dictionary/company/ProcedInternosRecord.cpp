/*
 * Declares the internal procedures table; the buffer function returns the PROCINT of whichever
 * thread calls it, so threads do not share a row.
 */
#include "dictionary/company/ProcedInternosRecord.h"

namespace kantova::company {

const data::FileDecl PROCED_INTERNOS{
    .name = "PROCED_INTERNOS",
    .prefix = "PROCINT",
    .table = "PROCED_INTERNOS",
    .buffer = []() -> data::Record& { return PROCINT; },
    .create = data::makeRecord<ProcedInternosRecord>,
};

thread_local ProcedInternosRecord PROCINT{PROCED_INTERNOS};

}  // namespace kantova::company
