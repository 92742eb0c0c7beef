/*
 * Declares the table of clients' own prices and defines PROCP, the record each thread uses for it.
 */
#include "dictionary/products/ProdCliPreciosRecord.h"

namespace kantova::dictionary {

const data::FileDecl PROD_CLI_PRECIOS{
    .name = "PROD_CLI_PRECIOS",
    .prefix = "PROCP",
    .table = "PROD_CLI_PRECIOS",
    .buffer = []() -> data::Record& { return PROCP; },
    .create = data::makeRecord<ProdCliPreciosRecord>,
};

thread_local ProdCliPreciosRecord PROCP{PROD_CLI_PRECIOS};

}  // namespace kantova::dictionary
