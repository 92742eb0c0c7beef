/*
 * Ties the EMPRESAS table to its record class and to EPRE, a row buffer that each thread has
 * separately.
 */
#include "dictionary/company/EmpresasRecord.h"

namespace kantova::company {

const data::FileDecl EMPRESAS{
    .name = "EMPRESAS",
    .prefix = "EPRE",
    .table = "EMPRESAS",
    .buffer = []() -> data::Record& { return EPRE; },
    .create = data::makeRecord<EmpresasRecord>,
};

thread_local EmpresasRecord EPRE{EMPRESAS};

}  // namespace kantova::company
