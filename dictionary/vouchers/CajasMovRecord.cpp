/*
 * Defines the declaration of the cash movements and their per-thread record buffer.
 */
#include "dictionary/vouchers/CajasMovRecord.h"

namespace kantova::dictionary {

const data::FileDecl CAJAS_MOV{
    .name = "CAJAS_MOV",
    .prefix = "CAJM",
    .table = "CAJAS_MOV",
    .buffer = []() -> data::Record& { return CAJM; },
    .create = data::makeRecord<CajasMovRecord>,
};

// Per thread: a movement loaded here is not visible to other threads.
thread_local CajasMovRecord CAJM{CAJAS_MOV};

}  // namespace kantova::dictionary
