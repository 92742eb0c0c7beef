/*
 * Ties the phone type table to its record class and to the TTEL record of the calling thread.
 */
#include "dictionary/pickers/TabTelTiposRecord.h"

namespace kantova::data {

const FileDecl TAB_TEL_TIPOS{
    .name = "TAB_TEL_TIPOS",
    .prefix = "TTEL",
    .table = "TAB_TEL_TIPOS",
    .buffer = []() -> Record& { return TTEL; },
    .create = makeRecord<TabTelTiposRecord>,
};

thread_local TabTelTiposRecord TTEL{TAB_TEL_TIPOS};

}  // namespace kantova::data
