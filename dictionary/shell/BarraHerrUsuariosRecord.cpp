/*
 * Declares the favourites table and its buffer, one per thread.
 */
#include "dictionary/shell/BarraHerrUsuariosRecord.h"

namespace kantova::dictionary {

// The lambda reads BHU when called, so a caller gets the buffer of its own thread.
const data::FileDecl BARRAHERR_USUARIOS{
    .name = "BARRAHERR_USUARIOS",
    .prefix = "BHU",
    .table = "BARRAHERR_USUARIOS",
    .buffer = []() -> data::Record& { return BHU; },
    .create = data::makeRecord<BarraHerrUsuariosRecord>,
};

thread_local BarraHerrUsuariosRecord BHU{BARRAHERR_USUARIOS};

}  // namespace kantova::dictionary
