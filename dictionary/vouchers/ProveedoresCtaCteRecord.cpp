/*
 * Ties the suppliers' current account table to its record, with a separate buffer per thread
 * reached through the declaration's lambda.
 */
#include "dictionary/vouchers/ProveedoresCtaCteRecord.h"

namespace kantova::dictionary {

const data::FileDecl PROVEEDORES_CTACTE{
    .name = "PROVEEDORES_CTACTE",
    .prefix = "PROVCTACTE",
    .table = "PROVEEDORES_CTACTE",
    .buffer = []() -> data::Record& { return PROVCTACTE; },
    .create = data::makeRecord<ProveedoresCtaCteRecord>,
};

thread_local ProveedoresCtaCteRecord PROVCTACTE{PROVEEDORES_CTACTE};

}  // namespace kantova::dictionary
