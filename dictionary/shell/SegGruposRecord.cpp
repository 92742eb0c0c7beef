/*
 * Declares the profiles table to the data layer and defines SEGGRU, the row buffer each thread has
 * for itself.
 */
#include "dictionary/shell/SegGruposRecord.h"

namespace kantova::dictionary {

const data::FileDecl SEG_GRUPOS{
    .name = "SEG_GRUPOS",
    .prefix = "SEGGRU",
    .table = "SEG_GRUPOS",
    .buffer = []() -> data::Record& { return SEGGRU; },
    .create = data::makeRecord<SegGruposRecord>,
};

thread_local SegGruposRecord SEGGRU{SEG_GRUPOS};

}  // namespace kantova::dictionary
