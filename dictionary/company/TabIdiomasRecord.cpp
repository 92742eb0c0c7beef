/*
 * Declares the languages table, without parents, and defines TIDI, the row buffer each thread has
 * to itself.
 */
#include "dictionary/company/TabIdiomasRecord.h"

namespace kantova::company {

const data::FileDecl TAB_IDIOMAS{
    .name = "TAB_IDIOMAS",
    .prefix = "TIDI",
    .table = "TAB_IDIOMAS",
    .buffer = []() -> data::Record& { return TIDI; },
    .create = data::makeRecord<TabIdiomasRecord>,
};

thread_local TabIdiomasRecord TIDI{TAB_IDIOMAS};

}  // namespace kantova::company
