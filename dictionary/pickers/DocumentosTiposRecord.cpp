/*
 * Declares the document type table twice over one SQL table, each declaration paired with its own
 * per-thread record.
 */
#include "dictionary/pickers/DocumentosTiposRecord.h"

namespace kantova::pickers {

const data::FileDecl DOCUMENTOS_TIPOS{
    .name = "DOCUMENTOS_TIPOS",
    .prefix = "DOCTIP",
    .table = "DOCUMENTOS_TIPOS",
    .buffer = []() -> data::Record& { return DOCTIP; },
    .create = data::makeRecord<DocumentosTiposRecord>,
};

// Shares the table of its first definition but not the record, so filling DOCTIP2 leaves the row
// in DOCTIP as it was.
const data::FileDecl DOCUMENTOS_TIPOS2{
    .name = "DOCUMENTOS_TIPOS2",
    .prefix = "DOCTIP2",
    .table = "DOCUMENTOS_TIPOS",
    .buffer = []() -> data::Record& { return DOCTIP2; },
    .create = data::makeRecord<DocumentosTiposRecord>,
    .secondOf = &DOCUMENTOS_TIPOS,
};

thread_local DocumentosTiposRecord DOCTIP{DOCUMENTOS_TIPOS};
thread_local DocumentosTiposRecord DOCTIP2{DOCUMENTOS_TIPOS2};

}  // namespace kantova::pickers
