/*
 * Defines the CLIENTES_RETEN declaration and the buffer `CLIRET` built from it; the declaration in
 * turn hands out the calling thread's buffer and links each row to its client through
 * `Id_Cliente`.
 */
#include "dictionary/clients/ClientesRetenRecord.h"

#include "dictionary/clients/ClientesRecord.h"

namespace kantova::clients {

const data::FileDecl CLIENTES_RETEN{
    .name = "CLIENTES_RETEN",
    .prefix = "CLIRET",
    .table = "CLIENTES_RETEN",
    .buffer = []() -> data::Record& { return CLIRET; },
    .create = data::makeRecord<ClientesRetenRecord>,
    .parents = {{.parent = &CLIENTES,
                 .parentKey = "PORID",
                 .childKey = "PORCLI_RETEN",
                 .links = {{"Id_Cliente", "Id_Cliente"}}}},
};

thread_local ClientesRetenRecord CLIRET{CLIENTES_RETEN};

}  // namespace kantova::clients
