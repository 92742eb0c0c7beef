/*
 * Defines the declaration of the due-date types and its per-thread buffer; as a code table it
 * declares no parents.
 */
#include "dictionary/clients/ClientesVencTiposRecord.h"

namespace kantova::clients {

const data::FileDecl CLIENTES_VENC_TIPOS{
    .name = "CLIENTES_VENC_TIPOS",
    .prefix = "CVT",
    .table = "CLIENTES_VENC_TIPOS",
    .buffer = []() -> data::Record& { return CVT; },
    .create = data::makeRecord<ClientesVencTiposRecord>,
};

thread_local ClientesVencTiposRecord CVT{CLIENTES_VENC_TIPOS};

}  // namespace kantova::clients
