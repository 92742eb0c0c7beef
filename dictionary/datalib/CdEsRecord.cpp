/*
 * Declares the access-control passages, with one buffer per thread.
 */
#include "dictionary/datalib/CdEsRecord.h"

namespace kantova::dictionary {

// No parents are declared, though a passage carries an Id_Cliente.
const data::FileDecl CD_ES{
    .name = "CD_ES",
    .prefix = "CDES",
    .table = "CD_ES",
    .buffer = []() -> data::Record& { return CDES; },
    .create = data::makeRecord<CdEsRecord>,
};

thread_local CdEsRecord CDES{CD_ES};

}  // namespace kantova::dictionary
