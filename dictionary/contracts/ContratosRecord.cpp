#include "dictionary/contracts/ContratosRecord.h"

namespace kantova::dictionary {

const data::FileDecl CONTRATOS{
    .name = "CONTRATOS",
    .prefix = "CONT",
    .table = "CONTRATOS",
    .buffer = []() -> data::Record& { return CONT; },
    .create = data::makeRecord<ContratosRecord>,
};

thread_local ContratosRecord CONT{CONTRATOS};

}  // namespace kantova::dictionary
