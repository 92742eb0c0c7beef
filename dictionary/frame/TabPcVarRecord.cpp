/*
 * Declares the per-computer values file and defines its record PC, a separate object in each
 * thread.
 */
#include "dictionary/frame/TabPcVarRecord.h"

namespace kantova::frame {

const data::FileDecl TAB_PC_VAR{
    .name = "TAB_PC_VAR",
    .prefix = "PC",
    .table = "TAB_PC_VAR",
    .buffer = []() -> data::Record& { return PC; },
    .create = data::makeRecord<TabPcVarRecord>,
};

thread_local TabPcVarRecord PC{TAB_PC_VAR};

}  // namespace kantova::frame
