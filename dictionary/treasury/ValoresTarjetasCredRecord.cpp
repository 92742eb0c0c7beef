/*
 * Defines the declaration of the cards and their per-thread record buffer.
 */
#include "dictionary/treasury/ValoresTarjetasCredRecord.h"

namespace kantova::dictionary {

const data::FileDecl VALORES_TARJETAS_CRED{
    .name = "VALORES_TARJETAS_CRED",
    .prefix = "TAR",
    .table = "VALORES_TARJETAS_CRED",
    .buffer = []() -> data::Record& { return TAR; },
    .create = data::makeRecord<ValoresTarjetasCredRecord>,
};

// Built from the declaration above, whose buffer callback in turn leads back to this record.
thread_local ValoresTarjetasCredRecord TAR{VALORES_TARJETAS_CRED};

}  // namespace kantova::dictionary
