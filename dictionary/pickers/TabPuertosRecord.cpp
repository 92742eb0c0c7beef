/*
 * Sets up two definitions of the ports table, and for each thread one record per definition.
 */
#include "dictionary/pickers/TabPuertosRecord.h"

namespace kantova::pickers {

const data::FileDecl TAB_PUERTOS{
    .name = "TAB_PUERTOS",
    .prefix = "TTP",
    .table = "TAB_PUERTOS",
    .buffer = []() -> data::Record& { return TTP; },
    .create = data::makeRecord<TabPuertosRecord>,
};

// A lookup through TTP2 can keep a second port at hand without losing the one in TTP, since the
// two are separate objects.
const data::FileDecl TAB_PUERTOS2{
    .name = "TAB_PUERTOS2",
    .prefix = "TTP2",
    .table = "TAB_PUERTOS",
    .buffer = []() -> data::Record& { return TTP2; },
    .create = data::makeRecord<TabPuertosRecord>,
    .secondOf = &TAB_PUERTOS,
};

thread_local TabPuertosRecord TTP{TAB_PUERTOS};
thread_local TabPuertosRecord TTP2{TAB_PUERTOS2};

}  // namespace kantova::pickers
