/*
 * Declares the internal tax table, which links to no parent, and defines IMP, its row buffer for
 * each thread.
 */
#include "dictionary/company/ImpInternosRecord.h"

namespace kantova::company {

const data::FileDecl IMP_INTERNOS{
    .name = "IMP_INTERNOS",
    .prefix = "IMP",
    .table = "IMP_INTERNOS",
    .buffer = []() -> data::Record& { return IMP; },
    .create = data::makeRecord<ImpInternosRecord>,
};

thread_local ImpInternosRecord IMP{IMP_INTERNOS};

}  // namespace kantova::company
