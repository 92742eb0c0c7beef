/*
 * Binds the AR_ARBA_COT_TAB_PROVINCIAS table to its record class and defines AACPROV, the buffer
 * its lambda returns, with one instance for each thread.
 */
#include "dictionary/company/ArArbaCotTabProvinciasRecord.h"

namespace kantova::company {

const data::FileDecl AR_ARBA_COT_TAB_PROVINCIAS{
    .name = "AR_ARBA_COT_TAB_PROVINCIAS",
    .prefix = "AACPROV",
    .table = "AR_ARBA_COT_TAB_PROVINCIAS",
    .buffer = []() -> data::Record& { return AACPROV; },
    .create = data::makeRecord<ArArbaCotTabProvinciasRecord>,
};

thread_local ArArbaCotTabProvinciasRecord AACPROV{AR_ARBA_COT_TAB_PROVINCIAS};

}  // namespace kantova::company
