/*
 * Defines the declaration of the branch table and its per-thread buffer, and ties branches to
 * their client through PORCLISUC, whose first field is the `Id_Cliente` that the link matches.
 */
#include "dictionary/clients/ClientesSucRecord.h"

#include "dictionary/clients/ClientesRecord.h"

namespace kantova::clients {

const data::FileDecl CLIENTES_SUC{
    .name = "CLIENTES_SUC",
    .prefix = "CLIS",
    .table = "CLIENTES_SUC",
    .buffer = []() -> data::Record& { return CLIS; },
    .create = data::makeRecord<ClientesSucRecord>,
    .parents = {{.parent = &CLIENTES,
                 .parentKey = "PORID",
                 .childKey = "PORCLISUC",
                 .links = {{"Id_Cliente", "Id_Cliente"}}}},
};

thread_local ClientesSucRecord CLIS{CLIENTES_SUC};

}  // namespace kantova::clients
