/*
 * Declares the sites table, which has no parent of its own; sectors link to it by Id_Sede through
 * its PorId key.
 */
#include "dictionary/company/EmpresasSedesRecord.h"

namespace kantova::company {

const data::FileDecl EMPRESAS_SEDES{
    .name = "EMPRESAS_SEDES",
    .prefix = "ESE",
    .table = "EMPRESAS_SEDES",
    .buffer = []() -> data::Record& { return ESE; },
    .create = data::makeRecord<EmpresasSedesRecord>,
};

thread_local EmpresasSedesRecord ESE{EMPRESAS_SEDES};

}  // namespace kantova::company
