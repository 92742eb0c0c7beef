/*
 * Declares the CLIENTES_HD table as a child of CLIENTES, matched on Id_Cliente, and defines its
 * per-thread record.
 */
#include "dictionary/clients/ClientesHdRecord.h"

#include "dictionary/clients/ClientesRecord.h"

namespace kantova::clients {

// The buffer function looks up CLIHD when called, so each thread gets its own.
const data::FileDecl CLIENTES_HD{
    .name = "CLIENTES_HD",
    .prefix = "CLIHD",
    .table = "CLIENTES_HD",
    .buffer = []() -> data::Record& { return CLIHD; },
    .create = data::makeRecord<ClientesHdRecord>,
    .parents = {{.parent = &CLIENTES,
                 .parentKey = "PORID",
                 .childKey = "PORID",
                 .links = {{"Id_Cliente", "Id_Cliente"}}}},
};

thread_local ClientesHdRecord CLIHD{CLIENTES_HD};

}  // namespace kantova::clients
