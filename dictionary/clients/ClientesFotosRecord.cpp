/*
 * Declares the CLIENTES_FOTOS table, its per-thread record and its link to the client.
 */
#include "dictionary/clients/ClientesFotosRecord.h"

#include "dictionary/clients/ClientesRecord.h"

namespace kantova::clients {

// The child key PORID continues with Nro after Id_Cliente, so a client's photos follow in number
// order.
const data::FileDecl CLIENTES_FOTOS{
    .name = "CLIENTES_FOTOS",
    .prefix = "CLIFOT",
    .table = "CLIENTES_FOTOS",
    .buffer = []() -> data::Record& { return CLIFOT; },
    .create = data::makeRecord<ClientesFotosRecord>,
    .parents = {{.parent = &CLIENTES,
                 .parentKey = "PORID",
                 .childKey = "PORID",
                 .links = {{"Id_Cliente", "Id_Cliente"}}}},
};

thread_local ClientesFotosRecord CLIFOT{CLIENTES_FOTOS};

}  // namespace kantova::clients
