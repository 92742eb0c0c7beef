/*
 * Declares the client history as a child of CLIENTES and defines its buffer, one per thread; the
 * link runs through PORCLIFECHA, whose first field is the Id_Cliente it matches.
 */
#include "dictionary/clients/ClientesHistRecord.h"

#include "dictionary/clients/ClientesRecord.h"

namespace kantova::clients {

const data::FileDecl CLIENTES_HIST{
    .name = "CLIENTES_HIST",
    .prefix = "CLIH",
    .table = "CLIENTES_HIST",
    .buffer = []() -> data::Record& { return CLIH; },
    .create = data::makeRecord<ClientesHistRecord>,
    .parents = {{.parent = &CLIENTES,
                 .parentKey = "PORID",
                 .childKey = "PORCLIFECHA",
                 .links = {{"Id_Cliente", "Id_Cliente"}}}},
};

thread_local ClientesHistRecord CLIH{CLIENTES_HIST};

}  // namespace kantova::clients
