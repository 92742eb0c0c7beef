/*
 * Binds the AR_ARBA_COT_DOCUMENTOS_TIPOS table to its record class and defines AACDOCT, the buffer
 * its lambda returns, with a separate instance for each thread.
 */
#include "dictionary/company/ArArbaCotDocumentosTiposRecord.h"

namespace kantova::company {

const data::FileDecl AR_ARBA_COT_DOCUMENTOS_TIPOS{
    .name = "AR_ARBA_COT_DOCUMENTOS_TIPOS",
    .prefix = "AACDOCT",
    .table = "AR_ARBA_COT_DOCUMENTOS_TIPOS",
    .buffer = []() -> data::Record& { return AACDOCT; },
    .create = data::makeRecord<ArArbaCotDocumentosTiposRecord>,
};

thread_local ArArbaCotDocumentosTiposRecord AACDOCT{AR_ARBA_COT_DOCUMENTOS_TIPOS};

}  // namespace kantova::company
