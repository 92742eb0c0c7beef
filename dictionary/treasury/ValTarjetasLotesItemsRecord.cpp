/*
 * Defines the declaration of the card batch items and the record buffer behind it.
 */
#include "dictionary/treasury/ValTarjetasLotesItemsRecord.h"

namespace kantova::dictionary {

const data::FileDecl VAL_TARJETAS_LOTES_ITEMS{
    .name = "VAL_TARJETAS_LOTES_ITEMS",
    .prefix = "TARLI",
    .table = "VAL_TARJETAS_LOTES_ITEMS",
    .buffer = []() -> data::Record& { return TARLI; },
    .create = data::makeRecord<ValTarjetasLotesItemsRecord>,
};

// One buffer per thread, so threads do not overwrite each other's current item.
thread_local ValTarjetasLotesItemsRecord TARLI{VAL_TARJETAS_LOTES_ITEMS};

}  // namespace kantova::dictionary
