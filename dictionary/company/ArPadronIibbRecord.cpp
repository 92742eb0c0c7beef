/*
 * Binds the AR_PADRON_IIBB table to its record class and defines AAPIB, the per-thread buffer that
 * its lambda returns.
 */
#include "dictionary/company/ArPadronIibbRecord.h"

namespace kantova::company {

const data::FileDecl AR_PADRON_IIBB{
    .name = "AR_PADRON_IIBB",
    .prefix = "AAPIB",
    .table = "AR_PADRON_IIBB",
    .buffer = []() -> data::Record& { return AAPIB; },
    .create = data::makeRecord<ArPadronIibbRecord>,
};

thread_local ArPadronIibbRecord AAPIB{AR_PADRON_IIBB};

}  // namespace kantova::company
