/*
 * Declares the banks twice over one table, with a buffer per definition and per thread, so that
 * two banks can be held side by side without either read overwriting the other.
 */
#include "dictionary/treasury/BancosRecord.h"

namespace kantova::dictionary {

const data::FileDecl BANCOS{
    .name = "BANCOS",
    .prefix = "BAN",
    .table = "BANCOS",
    .buffer = []() -> data::Record& { return BAN; },
    .create = data::makeRecord<BancosRecord>,
};

const data::FileDecl BANCOS2{
    .name = "BANCOS2",
    .prefix = "BAN2",
    .table = "BANCOS",
    .buffer = []() -> data::Record& { return BAN2; },
    .create = data::makeRecord<BancosRecord>,
    .secondOf = &BANCOS,
};

thread_local BancosRecord BAN{BANCOS};
thread_local BancosRecord BAN2{BANCOS2};

}  // namespace kantova::dictionary
