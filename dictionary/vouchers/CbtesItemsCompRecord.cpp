/*
 * Binds the CBTES_ITEMS_COMP declaration to a per-thread component buffer, which its lambda looks
 * up on the calling thread.
 */
#include "dictionary/vouchers/CbtesItemsCompRecord.h"

namespace kantova::dictionary {

const data::FileDecl CBTES_ITEMS_COMP{
    .name = "CBTES_ITEMS_COMP",
    .prefix = "CBTIC",
    .table = "CBTES_ITEMS_COMP",
    .buffer = []() -> data::Record& { return CBTIC; },
    .create = data::makeRecord<CbtesItemsCompRecord>,
};

thread_local CbtesItemsCompRecord CBTIC{CBTES_ITEMS_COMP};

}  // namespace kantova::dictionary
