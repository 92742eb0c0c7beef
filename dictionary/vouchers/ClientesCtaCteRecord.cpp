#include "dictionary/vouchers/ClientesCtaCteRecord.h"

namespace kantova::dictionary {

const data::FileDecl CLIENTES_CTACTE{
    .name = "CLIENTES_CTACTE",
    .prefix = "CLICTA",
    .table = "CLIENTES_CTACTE",
    .buffer = []() -> data::Record& { return CLICTA; },
    .create = data::makeRecord<ClientesCtaCteRecord>,
};

thread_local ClientesCtaCteRecord CLICTA{CLIENTES_CTACTE};

}  // namespace kantova::dictionary
