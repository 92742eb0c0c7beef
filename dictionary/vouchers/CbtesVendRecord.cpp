#include "dictionary/vouchers/CbtesVendRecord.h"

namespace kantova::dictionary {

const data::FileDecl CBTES_VEND{
    .name = "CBTES_VEND",
    .prefix = "CBTV",
    .table = "CBTES_VEND",
    .buffer = []() -> data::Record& { return CBTV; },
    .create = data::makeRecord<CbtesVendRecord>,
};

thread_local CbtesVendRecord CBTV{CBTES_VEND};

}  // namespace kantova::dictionary
