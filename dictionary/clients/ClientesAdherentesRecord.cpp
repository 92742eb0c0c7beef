/*
 * Declares the CLIENTES_ADHERENTES table and its working record, and ties each row to its client
 * through Id_Cliente.
 */
#include "dictionary/clients/ClientesAdherentesRecord.h"

#include "dictionary/clients/ClientesRecord.h"

namespace kantova::clients {

const data::FileDecl CLIENTES_ADHERENTES{
    .name = "CLIENTES_ADHERENTES",
    .prefix = "CADE",
    .table = "CLIENTES_ADHERENTES",
    .buffer = []() -> data::Record& { return CADE; },
    .create = data::makeRecord<ClientesAdherentesRecord>,
    .parents = {{.parent = &CLIENTES,
                 .parentKey = "PORID",
                 .childKey = "PORID",
                 .links = {{"Id_Cliente", "Id_Cliente"}}}},
};

// Built from the declaration above, whose buffer function returns the calling thread's CADE.
thread_local ClientesAdherentesRecord CADE{CLIENTES_ADHERENTES};

}  // namespace kantova::clients
