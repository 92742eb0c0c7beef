/*
 * Connects the timetable slot table with its record class; a thread that asks for the buffer gets
 * its own PFHOR.
 */
#include "dictionary/products/ProdFamiliasHorariosRecord.h"

namespace kantova::dictionary {

const data::FileDecl PROD_FAMILIAS_HORARIOS{
    .name = "PROD_FAMILIAS_HORARIOS",
    .prefix = "PFHOR",
    .table = "PROD_FAMILIAS_HORARIOS",
    .buffer = []() -> data::Record& { return PFHOR; },
    .create = data::makeRecord<ProdFamiliasHorariosRecord>,
};

thread_local ProdFamiliasHorariosRecord PFHOR{PROD_FAMILIAS_HORARIOS};

}  // namespace kantova::dictionary
