/*
 * Binds the AR_ARBA_COT_CBTES_TIPOS table to its record class and defines AACPCBTT, the buffer its
 * lambda returns, one instance for each thread.
 */
#include "dictionary/company/ArArbaCotCbtesTiposRecord.h"

namespace kantova::company {

const data::FileDecl AR_ARBA_COT_CBTES_TIPOS{
    .name = "AR_ARBA_COT_CBTES_TIPOS",
    .prefix = "AACPCBTT",
    .table = "AR_ARBA_COT_CBTES_TIPOS",
    .buffer = []() -> data::Record& { return AACPCBTT; },
    .create = data::makeRecord<ArArbaCotCbtesTiposRecord>,
};

thread_local ArArbaCotCbtesTiposRecord AACPCBTT{AR_ARBA_COT_CBTES_TIPOS};

}  // namespace kantova::company
