/*
 * Defines the declaration of the bank account movements and their per-thread record buffer.
 */
#include "dictionary/vouchers/BancosCtasMovRecord.h"

namespace kantova::dictionary {

const data::FileDecl BANCOS_CTAS_MOV{
    .name = "BANCOS_CTAS_MOV",
    .prefix = "BCTAM",
    .table = "BANCOS_CTAS_MOV",
    .buffer = []() -> data::Record& { return BCTAM; },
    .create = data::makeRecord<BancosCtasMovRecord>,
};

// Each thread has its own current movement, so a pointer to it must not outlive the thread.
thread_local BancosCtasMovRecord BCTAM{BANCOS_CTAS_MOV};

}  // namespace kantova::dictionary
