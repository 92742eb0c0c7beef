/*
 * Hangs the further e-mail addresses from their client and defines their buffer.
 */
#include "dictionary/clients/ClientesMailsRecord.h"

#include "dictionary/clients/ClientesRecord.h"

namespace kantova::clients {

const data::FileDecl CLIENTES_MAILS{
    .name = "CLIENTES_MAILS",
    .prefix = "CLIEMAIL",
    .table = "CLIENTES_MAILS",
    .buffer = []() -> data::Record& { return CLIEMAIL; },
    .create = data::makeRecord<ClientesMailsRecord>,
    .parents = {{.parent = &CLIENTES,
                 .parentKey = "PORID",
                 .childKey = "PORCLAVE",
                 .links = {{"Id_Cliente", "Id_Cliente"}}}},
};

// Built from the declaration above, whose buffer function returns this object for the thread that
// calls it.
thread_local ClientesMailsRecord CLIEMAIL{CLIENTES_MAILS};

}  // namespace kantova::clients
