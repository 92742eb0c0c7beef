/*
 * Declares the cash concepts twice over one table. The separate buffers let a concept stay in CON
 * while the row its Id_Concepto_Padre names is held in CON2, on the same thread.
 */
#include "dictionary/treasury/ConceptosRecord.h"

namespace kantova::dictionary {

const data::FileDecl CONCEPTOS{
    .name = "CONCEPTOS",
    .prefix = "CON",
    .table = "CONCEPTOS",
    .buffer = []() -> data::Record& { return CON; },
    .create = data::makeRecord<ConceptosRecord>,
};

const data::FileDecl CONCEPTOS2{
    .name = "CONCEPTOS2",
    .prefix = "CON2",
    .table = "CONCEPTOS",
    .buffer = []() -> data::Record& { return CON2; },
    .create = data::makeRecord<ConceptosRecord>,
    .secondOf = &CONCEPTOS,
};

thread_local ConceptosRecord CON{CONCEPTOS};
thread_local ConceptosRecord CON2{CONCEPTOS2};

}  // namespace kantova::dictionary
