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

const data::FileDecl CONTRATOS2{
    .name = "CONTRATOS2",
    .prefix = "CONT2",
    .table = "CONTRATOS",
    .buffer = []() -> data::Record& { return CONT2; },
    .create = data::makeRecord<ContratosRecord>,
    .secondOf = &CONTRATOS,
};

thread_local ContratosRecord CONT2{CONTRATOS2};

}  // namespace kantova::dictionary
