/*
 * Defines the declaration of the currencies and their per-thread record buffer.
 */
#include "dictionary/treasury/ValoresMonedasRecord.h"

namespace kantova::dictionary {

// The buffer callback returns the calling thread's own VMON, not a shared record.
const data::FileDecl VALORES_MONEDAS{
    .name = "VALORES_MONEDAS",
    .prefix = "VMON",
    .table = "VALORES_MONEDAS",
    .buffer = []() -> data::Record& { return VMON; },
    .create = data::makeRecord<ValoresMonedasRecord>,
};

thread_local ValoresMonedasRecord VMON{VALORES_MONEDAS};

}  // namespace kantova::dictionary
