#include "dictionary/clients/ClientesRecord.h"

namespace kantova::clients {

const data::FileDecl CLIENTES{
    .name = "CLIENTES",
    .prefix = "CLI",
    .table = "CLIENTES",
    .buffer = []() -> data::Record& { return CLI; },
    .create = data::makeRecord<ClientesRecord>,
};

const data::FileDecl CLIENTES2{
    .name = "CLIENTES2",
    .prefix = "CLI2",
    .table = "CLIENTES",
    .buffer = []() -> data::Record& { return CLI2; },
    .create = data::makeRecord<ClientesRecord>,
    .secondOf = &CLIENTES,
};

const data::FileDecl CLIENTES3{
    .name = "CLIENTES3",
    .prefix = "CLI3",
    .table = "CLIENTES",
    .buffer = []() -> data::Record& { return CLI3; },
    .create = data::makeRecord<ClientesRecord>,
    .secondOf = &CLIENTES,
};

thread_local ClientesRecord CLI{CLIENTES};
thread_local ClientesRecord CLI2{CLIENTES2};
thread_local ClientesRecord CLI3{CLIENTES3};

}  // namespace kantova::clients
