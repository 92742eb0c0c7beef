/*
 * Declares the product family table three times, each with a separate per-thread record, so that a
 * thread can hold three families at once.
 */
#include "dictionary/products/ProdFamiliasRecord.h"

namespace kantova::dictionary {

const data::FileDecl PROD_FAMILIAS{
    .name = "PROD_FAMILIAS",
    .prefix = "PROFAM",
    .table = "PROD_FAMILIAS",
    .buffer = []() -> data::Record& { return PROFAM; },
    .create = data::makeRecord<ProdFamiliasRecord>,
};

const data::FileDecl PROD_FAMILIAS2{
    .name = "PROD_FAMILIAS2",
    .prefix = "PROFAM2",
    .table = "PROD_FAMILIAS",
    .buffer = []() -> data::Record& { return PROFAM2; },
    .create = data::makeRecord<ProdFamiliasRecord>,
    .secondOf = &PROD_FAMILIAS,
};

// Refers to PROD_FAMILIAS directly, not through PROD_FAMILIAS2, so both further definitions name
// the same first one.
const data::FileDecl PROD_FAMILIAS3{
    .name = "PROD_FAMILIAS3",
    .prefix = "PROFAM3",
    .table = "PROD_FAMILIAS",
    .buffer = []() -> data::Record& { return PROFAM3; },
    .create = data::makeRecord<ProdFamiliasRecord>,
    .secondOf = &PROD_FAMILIAS,
};

// Each record is built with its own declaration, matching the one whose buffer callback returns
// it.
thread_local ProdFamiliasRecord PROFAM{PROD_FAMILIAS};
thread_local ProdFamiliasRecord PROFAM2{PROD_FAMILIAS2};
thread_local ProdFamiliasRecord PROFAM3{PROD_FAMILIAS3};

}  // namespace kantova::dictionary
