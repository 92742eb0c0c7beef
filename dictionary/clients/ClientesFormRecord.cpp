/*
 * Declares the CLIENTES_FORM table, its per-thread record and its link to the client.
 */
#include "dictionary/clients/ClientesFormRecord.h"

#include "dictionary/clients/ClientesRecord.h"

namespace kantova::clients {

// The link uses PORCLIFECHA, not the primary key, so a client's forms follow by date and then by
// Orden.
const data::FileDecl CLIENTES_FORM{
    .name = "CLIENTES_FORM",
    .prefix = "CFOR",
    .table = "CLIENTES_FORM",
    .buffer = []() -> data::Record& { return CFOR; },
    .create = data::makeRecord<ClientesFormRecord>,
    .parents = {{.parent = &CLIENTES,
                 .parentKey = "PORID",
                 .childKey = "PORCLIFECHA",
                 .links = {{"Id_Cliente", "Id_Cliente"}}}},
};

thread_local ClientesFormRecord CFOR{CLIENTES_FORM};

}  // namespace kantova::clients
