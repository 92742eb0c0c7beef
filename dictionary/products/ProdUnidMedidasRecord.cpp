/*
 * Declares one table of units three times, so a thread can hold up to three units side by side in
 * PUM, PUM2 and PUM3.
 */
#include "dictionary/products/ProdUnidMedidasRecord.h"

namespace kantova::dictionary {

const data::FileDecl PROD_UNID_MEDIDAS{
    .name = "PROD_UNID_MEDIDAS",
    .prefix = "PUM",
    .table = "PROD_UNID_MEDIDAS",
    .buffer = []() -> data::Record& { return PUM; },
    .create = data::makeRecord<ProdUnidMedidasRecord>,
};

// Differs from the first declaration in name, prefix and buffer; the table stays the same.
const data::FileDecl PROD_UNID_MEDIDAS2{
    .name = "PROD_UNID_MEDIDAS2",
    .prefix = "PUM2",
    .table = "PROD_UNID_MEDIDAS",
    .buffer = []() -> data::Record& { return PUM2; },
    .create = data::makeRecord<ProdUnidMedidasRecord>,
    .secondOf = &PROD_UNID_MEDIDAS,
};

// `secondOf` names the first declaration, not PROD_UNID_MEDIDAS2, so both extra declarations hang
// directly from it.
const data::FileDecl PROD_UNID_MEDIDAS3{
    .name = "PROD_UNID_MEDIDAS3",
    .prefix = "PUM3",
    .table = "PROD_UNID_MEDIDAS",
    .buffer = []() -> data::Record& { return PUM3; },
    .create = data::makeRecord<ProdUnidMedidasRecord>,
    .secondOf = &PROD_UNID_MEDIDAS,
};

thread_local ProdUnidMedidasRecord PUM{PROD_UNID_MEDIDAS};
thread_local ProdUnidMedidasRecord PUM2{PROD_UNID_MEDIDAS2};
thread_local ProdUnidMedidasRecord PUM3{PROD_UNID_MEDIDAS3};

}  // namespace kantova::dictionary
