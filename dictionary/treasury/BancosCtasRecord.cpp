#include "dictionary/treasury/BancosCtasRecord.h"

namespace kantova::dictionary {

const data::FileDecl BANCOS_CTAS{
    .name = "BANCOS_CTAS",
    .prefix = "BCTA",
    .table = "BANCOS_CTAS",
    .buffer = []() -> data::Record& { return BCTA; },
    .create = data::makeRecord<BancosCtasRecord>,
};

thread_local BancosCtasRecord BCTA{BANCOS_CTAS};

}  // namespace kantova::dictionary
