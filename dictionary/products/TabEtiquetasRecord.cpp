/*
 * Defines the TAB_ETIQUETAS file and the per-thread ETI record, which refer to each other through
 * the buffer function and the constructor.
 */
#include "dictionary/products/TabEtiquetasRecord.h"

namespace kantova::dictionary {

const data::FileDecl TAB_ETIQUETAS{
    .name = "TAB_ETIQUETAS",
    .prefix = "ETI",
    .table = "TAB_ETIQUETAS",
    .buffer = []() -> data::Record& { return ETI; },
    .create = data::makeRecord<TabEtiquetasRecord>,
};

thread_local TabEtiquetasRecord ETI{TAB_ETIQUETAS};

}  // namespace kantova::dictionary
