/*
 * Defines the holder table's declaration and per-thread buffer, with two links to the same parent,
 * CLIENTES.
 */
#include "dictionary/clients/ClientesTitularesRecord.h"

#include "dictionary/clients/ClientesRecord.h"

namespace kantova::clients {

// Each link needs a child key that starts with its own field: PORID starts with `Id_Cliente`,
// PORTITULAR with `Id_Cliente_Tit`.
const data::FileDecl CLIENTES_TITULARES{
    .name = "CLIENTES_TITULARES",
    .prefix = "CTIT",
    .table = "CLIENTES_TITULARES",
    .buffer = []() -> data::Record& { return CTIT; },
    .create = data::makeRecord<ClientesTitularesRecord>,
    .parents = {{.parent = &CLIENTES,
                 .parentKey = "PORID",
                 .childKey = "PORID",
                 .links = {{"Id_Cliente", "Id_Cliente"}}},
                {.parent = &CLIENTES,
                 .parentKey = "PORID",
                 .childKey = "PORTITULAR",
                 .links = {{"Id_Cliente_Tit", "Id_Cliente"}}}},
};

thread_local ClientesTitularesRecord CTIT{CLIENTES_TITULARES};

}  // namespace kantova::clients
