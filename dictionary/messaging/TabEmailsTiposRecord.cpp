/*
 * Binds table TAB_EMAILS_TIPOS to its record type and defines TEMT, of which each thread has its
 * own copy.
 */
#include "dictionary/messaging/TabEmailsTiposRecord.h"

namespace kantova::dictionary {

const data::FileDecl TAB_EMAILS_TIPOS{
    .name = "TAB_EMAILS_TIPOS",
    .prefix = "TEMT",
    .table = "TAB_EMAILS_TIPOS",
    .buffer = []() -> data::Record& { return TEMT; },
    .create = data::makeRecord<TabEmailsTiposRecord>,
};

thread_local TabEmailsTiposRecord TEMT{TAB_EMAILS_TIPOS};

}  // namespace kantova::dictionary
