/*
 * Declares the reasons table under two names, so that one thread can hold two of its rows at once,
 * in TME and TME2.
 */
#include "dictionary/pickers/TabMotivosEstRecord.h"

namespace kantova::pickers {

const data::FileDecl TAB_MOTIVOS_EST{
    .name = "TAB_MOTIVOS_EST",
    .prefix = "TME",
    .table = "TAB_MOTIVOS_EST",
    .buffer = []() -> data::Record& { return TME; },
    .create = data::makeRecord<TabMotivosEstRecord>,
};

// The table name repeats that of the first definition and secondOf points to it; only the name,
// prefix and buffer differ.
const data::FileDecl TAB_MOTIVOS_EST2{
    .name = "TAB_MOTIVOS_EST2",
    .prefix = "TME2",
    .table = "TAB_MOTIVOS_EST",
    .buffer = []() -> data::Record& { return TME2; },
    .create = data::makeRecord<TabMotivosEstRecord>,
    .secondOf = &TAB_MOTIVOS_EST,
};

thread_local TabMotivosEstRecord TME{TAB_MOTIVOS_EST};
thread_local TabMotivosEstRecord TME2{TAB_MOTIVOS_EST2};

}  // namespace kantova::pickers
