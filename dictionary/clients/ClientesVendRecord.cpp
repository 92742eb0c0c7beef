/*
 * Defines the declaration of a client's sellers and its per-thread buffer. Only the client is
 * declared as a parent here; `Id_Vendedor` has no link of its own.
 */
#include "dictionary/clients/ClientesVendRecord.h"

#include "dictionary/clients/ClientesRecord.h"

namespace kantova::clients {

const data::FileDecl CLIENTES_VEND{
    .name = "CLIENTES_VEND",
    .prefix = "CLIV",
    .table = "CLIENTES_VEND",
    .buffer = []() -> data::Record& { return CLIV; },
    .create = data::makeRecord<ClientesVendRecord>,
    .parents = {{.parent = &CLIENTES,
                 .parentKey = "PORID",
                 .childKey = "PORID",
                 .links = {{"Id_Cliente", "Id_Cliente"}}}},
};

thread_local ClientesVendRecord CLIV{CLIENTES_VEND};

}  // namespace kantova::clients
