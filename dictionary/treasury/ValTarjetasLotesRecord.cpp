/*
 * Defines the declaration of the card batches and their per-thread record buffer.
 */
#include "dictionary/treasury/ValTarjetasLotesRecord.h"

namespace kantova::dictionary {

// The buffer callback can name TARL before its definition because the header declares it extern.
const data::FileDecl VAL_TARJETAS_LOTES{
    .name = "VAL_TARJETAS_LOTES",
    .prefix = "TARL",
    .table = "VAL_TARJETAS_LOTES",
    .buffer = []() -> data::Record& { return TARL; },
    .create = data::makeRecord<ValTarjetasLotesRecord>,
};

thread_local ValTarjetasLotesRecord TARL{VAL_TARJETAS_LOTES};

}  // namespace kantova::dictionary
