/*
 * Ties the transactions table, whose numbers the vouchers take, to the record buffer of the
 * calling thread.
 */
#include "dictionary/vouchers/TransaccionesRecord.h"

namespace kantova::dictionary {

const data::FileDecl TRANSACCIONES{
    .name = "TRANSACCIONES",
    .prefix = "TRA",
    .table = "TRANSACCIONES",
    .buffer = []() -> data::Record& { return TRA; },
    .create = data::makeRecord<TransaccionesRecord>,
};

thread_local TransaccionesRecord TRA{TRANSACCIONES};

}  // namespace kantova::dictionary
