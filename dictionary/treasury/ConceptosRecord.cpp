#include "dictionary/treasury/ConceptosRecord.h"

namespace kantova::dictionary {

const data::FileDecl CONCEPTOS{
    .name = "CONCEPTOS",
    .prefix = "CON",
    .table = "CONCEPTOS",
    .buffer = []() -> data::Record& { return CON; },
    .create = data::makeRecord<ConceptosRecord>,
};

thread_local ConceptosRecord CON{CONCEPTOS};

}  // namespace kantova::dictionary
