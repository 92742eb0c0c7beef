/*
 * Hangs the CLIENTES_RETEN_EXCLUSIONES rows from their client by Id_Cliente, through the key
 * PORCLI_RETEN, and defines their buffer.
 */
#include "dictionary/clients/ClientesRetenExclusionesRecord.h"

#include "dictionary/clients/ClientesRecord.h"

namespace kantova::clients {

const data::FileDecl CLIENTES_RETEN_EXCLUSIONES{
    .name = "CLIENTES_RETEN_EXCLUSIONES",
    .prefix = "CRE",
    .table = "CLIENTES_RETEN_EXCLUSIONES",
    .buffer = []() -> data::Record& { return CRE; },
    .create = data::makeRecord<ClientesRetenExclusionesRecord>,
    .parents = {{.parent = &CLIENTES,
                 .parentKey = "PORID",
                 .childKey = "PORCLI_RETEN",
                 .links = {{"Id_Cliente", "Id_Cliente"}}}},
};

// Each thread constructs its own copy, which the buffer function above returns to code running in
// that thread.
thread_local ClientesRetenExclusionesRecord CRE{CLIENTES_RETEN_EXCLUSIONES};

}  // namespace kantova::clients
