/*
 * Makes attached documents children of their voucher and gives each thread its own document
 * buffer.
 */
#include "dictionary/vouchers/CbtesDocRecord.h"

#include "dictionary/vouchers/CbtesRecord.h"

namespace kantova::dictionary {

// PORID leads with Id_Trans, so one voucher can have several documents, told apart by Item.
const data::FileDecl CBTES_DOC{
    .name = "CBTES_DOC",
    .prefix = "CBTD",
    .table = "CBTES_DOC",
    .buffer = []() -> data::Record& { return CBTD; },
    .create = data::makeRecord<CbtesDocRecord>,
    .parents = {{.parent = &CBTES, .parentKey = "PORCOD", .childKey = "PORID", .links = {{"Id_Trans", "Id_Trans"}}}},
};

thread_local CbtesDocRecord CBTD{CBTES_DOC};

}  // namespace kantova::dictionary
