/*
 * Defines the due-date table's declaration and per-thread buffer; the link to the client goes
 * through PORCLIFECHA because the primary key holds only `Id_Venc` and cannot find rows by client.
 */
#include "dictionary/clients/ClientesVencRecord.h"

#include "dictionary/clients/ClientesRecord.h"

namespace kantova::clients {

const data::FileDecl CLIENTES_VENC{
    .name = "CLIENTES_VENC",
    .prefix = "CVENCI",
    .table = "CLIENTES_VENC",
    .buffer = []() -> data::Record& { return CVENCI; },
    .create = data::makeRecord<ClientesVencRecord>,
    .parents = {{.parent = &CLIENTES,
                 .parentKey = "PORID",
                 .childKey = "PORCLIFECHA",
                 .links = {{"Id_Cliente", "Id_Cliente"}}}},
};

thread_local ClientesVencRecord CVENCI{CLIENTES_VENC};

}  // namespace kantova::clients
