/*
 * Declares the CLIENTES_ESTADOS table, with no parent link, and the per-thread record that its
 * buffer function hands out.
 */
#include "dictionary/clients/ClientesEstadosRecord.h"

namespace kantova::clients {

const data::FileDecl CLIENTES_ESTADOS{
    .name = "CLIENTES_ESTADOS",
    .prefix = "CLIEST",
    .table = "CLIENTES_ESTADOS",
    .buffer = []() -> data::Record& { return CLIEST; },
    .create = data::makeRecord<ClientesEstadosRecord>,
};

thread_local ClientesEstadosRecord CLIEST{CLIENTES_ESTADOS};

}  // namespace kantova::clients
