/*
 * Holds the time unit table's declaration and its per-thread record TUNIT, which the declaration's
 * buffer callback returns.
 */
#include "dictionary/pickers/TabUniTiempoRecord.h"

namespace kantova::pickers {

const data::FileDecl TAB_UNI_TIEMPO{
    .name = "TAB_UNI_TIEMPO",
    .prefix = "TUNIT",
    .table = "TAB_UNI_TIEMPO",
    .buffer = []() -> data::Record& { return TUNIT; },
    .create = data::makeRecord<TabUniTiempoRecord>,
};

thread_local TabUniTiempoRecord TUNIT{TAB_UNI_TIEMPO};

}  // namespace kantova::pickers
