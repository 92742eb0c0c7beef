/*
 * Hangs the collection times from their client and defines the buffer that holds one of them per
 * thread.
 */
#include "dictionary/clients/ClientesHorariosCobRecord.h"

#include "dictionary/clients/ClientesRecord.h"

namespace kantova::clients {

// PORCLI starts with Id_Cliente, so the rows of one client are adjacent in it.
const data::FileDecl CLIENTES_HORARIOS_COB{
    .name = "CLIENTES_HORARIOS_COB",
    .prefix = "CHC",
    .table = "CLIENTES_HORARIOS_COB",
    .buffer = []() -> data::Record& { return CHC; },
    .create = data::makeRecord<ClientesHorariosCobRecord>,
    .parents = {{.parent = &CLIENTES,
                 .parentKey = "PORID",
                 .childKey = "PORCLI",
                 .links = {{"Id_Cliente", "Id_Cliente"}}}},
};

thread_local ClientesHorariosCobRecord CHC{CLIENTES_HORARIOS_COB};

}  // namespace kantova::clients
