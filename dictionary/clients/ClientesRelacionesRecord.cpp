/*
 * Declares the relations between clients and holders under two names for one table, each with its
 * own buffer per thread. CLIENTES links Id_Cli_Relac to the first.
 */
#include "dictionary/clients/ClientesRelacionesRecord.h"

namespace kantova::clients {

const data::FileDecl CLIENTES_RELACIONES{
    .name = "CLIENTES_RELACIONES",
    .prefix = "CREL",
    .table = "CLIENTES_RELACIONES",
    .buffer = []() -> data::Record& { return CREL; },
    .create = data::makeRecord<ClientesRelacionesRecord>,
};

// Has a separate buffer, so a row read through CREL2 leaves the one in CREL untouched.
const data::FileDecl CLIENTES_RELACIONES2{
    .name = "CLIENTES_RELACIONES2",
    .prefix = "CREL2",
    .table = "CLIENTES_RELACIONES",
    .buffer = []() -> data::Record& { return CREL2; },
    .create = data::makeRecord<ClientesRelacionesRecord>,
    .secondOf = &CLIENTES_RELACIONES,
};

thread_local ClientesRelacionesRecord CREL{CLIENTES_RELACIONES};
thread_local ClientesRelacionesRecord CREL2{CLIENTES_RELACIONES2};

}  // namespace kantova::clients
