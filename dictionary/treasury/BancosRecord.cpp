#include "dictionary/treasury/BancosRecord.h"

namespace kantova::dictionary {

const data::FileDecl BANCOS{
    .name = "BANCOS",
    .prefix = "BAN",
    .table = "BANCOS",
    .buffer = []() -> data::Record& { return BAN; },
    .create = data::makeRecord<BancosRecord>,
};

thread_local BancosRecord BAN{BANCOS};

}  // namespace kantova::dictionary
