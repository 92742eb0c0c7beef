/*
 * Declares the contract types, with one buffer per thread.
 */
#include "dictionary/contracts/ContratosTiposRecord.h"

namespace kantova::dictionary {

// It has no parents itself; contracts, groups and the types' products name it as theirs.
const data::FileDecl CONTRATOS_TIPOS{
    .name = "CONTRATOS_TIPOS",
    .prefix = "CONTIP",
    .table = "CONTRATOS_TIPOS",
    .buffer = []() -> data::Record& { return CONTIP; },
    .create = data::makeRecord<ContratosTiposRecord>,
};

thread_local ContratosTiposRecord CONTIP{CONTRATOS_TIPOS};

}  // namespace kantova::dictionary
