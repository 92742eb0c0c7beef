#include "dictionary/vouchers/CbtesAplicaRecord.h"

namespace kantova::dictionary {

const data::FileDecl CBTES_APLICA{
    .name = "CBTES_APLICA",
    .prefix = "CBTA",
    .table = "CBTES_APLICA",
    .buffer = []() -> data::Record& { return CBTA; },
    .create = data::makeRecord<CbtesAplicaRecord>,
};

thread_local CbtesAplicaRecord CBTA{CBTES_APLICA};

}  // namespace kantova::dictionary
