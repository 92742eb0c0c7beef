/*
 * Declares the logical depot table twice, each definition with its own per-thread buffer and its
 * own link to a physical depot.
 */
#include "dictionary/company/DepLogicosRecord.h"

#include "dictionary/company/DepFisicosRecord.h"

namespace kantova::company {

// The link field is the first part of the child's PORID, so the locations of one depot lie
// together in that key.
const data::FileDecl DEP_LOGICOS{
    .name = "DEP_LOGICOS",
    .prefix = "DEPLOG",
    .table = "DEP_LOGICOS",
    .buffer = []() -> data::Record& { return DEPLOG; },
    .create = data::makeRecord<DepLogicosRecord>,
    .parents = {{.parent = &DEP_FISICOS,
                 .parentKey = "PORID",
                 .childKey = "PORID",
                 .links = {{"ID_DEPOSITO_FISICO", "ID_DEPOSITO_FISICO"}}}},
};

// The parent is DEP_FISICOS2, so a lookup from DEPLOG2 pairs with DEPFIS2 and not with the DEPFIS
// buffer.
const data::FileDecl DEP_LOGICOS2{
    .name = "DEP_LOGICOS2",
    .prefix = "DEPLOG2",
    .table = "DEP_LOGICOS",
    .buffer = []() -> data::Record& { return DEPLOG2; },
    .create = data::makeRecord<DepLogicosRecord>,
    .secondOf = &DEP_LOGICOS,
    .parents = {{.parent = &DEP_FISICOS2,
                 .parentKey = "PORID",
                 .childKey = "PORID",
                 .links = {{"ID_DEPOSITO_FISICO", "ID_DEPOSITO_FISICO"}}}},
};

thread_local DepLogicosRecord DEPLOG{DEP_LOGICOS};
thread_local DepLogicosRecord DEPLOG2{DEP_LOGICOS2};

}  // namespace kantova::company
