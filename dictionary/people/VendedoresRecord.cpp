/*
 * Puts three declarations over the one table VENDEDORES, each with its own buffer in every thread.
 * They share a record type and differ in name, prefix and buffer.
 */
#include "dictionary/people/VendedoresRecord.h"

namespace kantova::data {

const FileDecl VENDEDORES{
    .name = "VENDEDORES",
    .prefix = "VEN",
    .table = "VENDEDORES",
    .buffer = []() -> Record& { return VEN; },
    .create = makeRecord<VendedoresRecord>,
};

const FileDecl VENDEDORES2{
    .name = "VENDEDORES2",
    .prefix = "VEN2",
    .table = "VENDEDORES",
    .buffer = []() -> Record& { return VEN2; },
    .create = makeRecord<VendedoresRecord>,
    .secondOf = &VENDEDORES,
};

// Names the main declaration in secondOf, as VENDEDORES2 does, so the extra definitions do not
// form a chain.
const FileDecl VENDEDORES3{
    .name = "VENDEDORES3",
    .prefix = "VEN3",
    .table = "VENDEDORES",
    .buffer = []() -> Record& { return VEN3; },
    .create = makeRecord<VendedoresRecord>,
    .secondOf = &VENDEDORES,
};

thread_local VendedoresRecord VEN{VENDEDORES};
thread_local VendedoresRecord VEN2{VENDEDORES2};
thread_local VendedoresRecord VEN3{VENDEDORES3};

}  // namespace kantova::data
