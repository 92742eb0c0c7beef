/*
 * Defines the declaration of the cash movement concepts and their per-thread record buffer.
 */
#include "dictionary/vouchers/CajasMovConceptosRecord.h"

namespace kantova::dictionary {

// The create callback makes a record of this type apart from the shared CAJMC.
const data::FileDecl CAJAS_MOV_CONCEPTOS{
    .name = "CAJAS_MOV_CONCEPTOS",
    .prefix = "CAJMC",
    .table = "CAJAS_MOV_CONCEPTOS",
    .buffer = []() -> data::Record& { return CAJMC; },
    .create = data::makeRecord<CajasMovConceptosRecord>,
};

thread_local CajasMovConceptosRecord CAJMC{CAJAS_MOV_CONCEPTOS};

}  // namespace kantova::dictionary
