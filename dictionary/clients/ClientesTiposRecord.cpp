/*
 * Defines three declarations over the one table CLIENTES_TIPOS, each with its own buffer, so that
 * a thread can hold up to three client types at once without one read overwriting another.
 */
#include "dictionary/clients/ClientesTiposRecord.h"

namespace kantova::clients {

const data::FileDecl CLIENTES_TIPOS{
    .name = "CLIENTES_TIPOS",
    .prefix = "CLIT",
    .table = "CLIENTES_TIPOS",
    .buffer = []() -> data::Record& { return CLIT; },
    .create = data::makeRecord<ClientesTiposRecord>,
};

// Name, prefix and buffer differ from the first declaration, but `.table` must stay the same;
// `.secondOf` marks it as another view of that table.
const data::FileDecl CLIENTES_TIPOS2{
    .name = "CLIENTES_TIPOS2",
    .prefix = "CLIT2",
    .table = "CLIENTES_TIPOS",
    .buffer = []() -> data::Record& { return CLIT2; },
    .create = data::makeRecord<ClientesTiposRecord>,
    .secondOf = &CLIENTES_TIPOS,
};

const data::FileDecl CLIENTES_TIPOS3{
    .name = "CLIENTES_TIPOS3",
    .prefix = "CLIT3",
    .table = "CLIENTES_TIPOS",
    .buffer = []() -> data::Record& { return CLIT3; },
    .create = data::makeRecord<ClientesTiposRecord>,
    .secondOf = &CLIENTES_TIPOS,
};

thread_local ClientesTiposRecord CLIT{CLIENTES_TIPOS};
thread_local ClientesTiposRecord CLIT2{CLIENTES_TIPOS2};
thread_local ClientesTiposRecord CLIT3{CLIENTES_TIPOS3};

}  // namespace kantova::clients
