#include "dictionary/vouchers/ClientesCtaCteRecord.h"

#include "dictionary/clients/ClientesRecord.h"

namespace kantova::dictionary {

const data::FileDecl CLIENTES_CTACTE{
    .name = "CLIENTES_CTACTE",
    .prefix = "CLICTA",
    .table = "CLIENTES_CTACTE",
    .buffer = []() -> data::Record& { return CLICTA; },
    .create = data::makeRecord<ClientesCtaCteRecord>,
    // A client with rows in its current account stays while they name it.
    .parents = {{.parent = &clients::CLIENTES,
                 .parentKey = "PORID",
                 .childKey = "PORCLIENTE",
                 .links = {{"Id_Cliente", "Id_Cliente"}}}},
};

thread_local ClientesCtaCteRecord CLICTA{CLIENTES_CTACTE};

}  // namespace kantova::dictionary
