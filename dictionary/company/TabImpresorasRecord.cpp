/*
 * Ties the printers table's declaration to a per-thread record buffer: the lambda hands out the
 * calling thread's own IMPRE.
 */
#include "dictionary/company/TabImpresorasRecord.h"

namespace kantova::company {

const data::FileDecl TAB_IMPRESORAS{
    .name = "TAB_IMPRESORAS",
    .prefix = "IMPRE",
    .table = "TAB_IMPRESORAS",
    .buffer = []() -> data::Record& { return IMPRE; },
    .create = data::makeRecord<TabImpresorasRecord>,
};

thread_local TabImpresorasRecord IMPRE{TAB_IMPRESORAS};

}  // namespace kantova::company
