/*
 * Binds the CBTES_CONCEPTOS declaration to a record buffer that each thread holds for itself and
 * that the declaration returns when asked.
 */
#include "dictionary/vouchers/CbtesConceptosRecord.h"

namespace kantova::dictionary {

const data::FileDecl CBTES_CONCEPTOS{
    .name = "CBTES_CONCEPTOS",
    .prefix = "CBTCON",
    .table = "CBTES_CONCEPTOS",
    .buffer = []() -> data::Record& { return CBTCON; },
    .create = data::makeRecord<CbtesConceptosRecord>,
};

thread_local CbtesConceptosRecord CBTCON{CBTES_CONCEPTOS};

}  // namespace kantova::dictionary
