/*
 * Binds the two user-rights tables to their record classes and defines the record buffers, one of
 * each per thread.
 */
#include "dictionary/datalib/TiposUsersRecord.h"

namespace kantova::dictionary {

const data::FileDecl CONTRATOS_TIPOS_USERS{
    .name = "CONTRATOS_TIPOS_USERS",
    .prefix = "CONTTU",
    .table = "CONTRATOS_TIPOS_USERS",
    .buffer = []() -> data::Record& { return CONTTU; },
    .create = data::makeRecord<ContratosTiposUsersRecord>,
};

const data::FileDecl CLIENTES_TIPOS_USERS{
    .name = "CLIENTES_TIPOS_USERS",
    .prefix = "CLITU",
    .table = "CLIENTES_TIPOS_USERS",
    .buffer = []() -> data::Record& { return CLITU; },
    .create = data::makeRecord<ClientesTiposUsersRecord>,
};

// The buffer lambdas above name these variables when called, so a caller gets its own thread's
// record.
thread_local ContratosTiposUsersRecord CONTTU{CONTRATOS_TIPOS_USERS};
thread_local ClientesTiposUsersRecord CLITU{CLIENTES_TIPOS_USERS};

}  // namespace kantova::dictionary
