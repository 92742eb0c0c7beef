/*
 * Declares the resources table as a child of the sectors, with one row buffer per thread.
 */
#include "dictionary/company/EmpresasSedesSecRecursosRecord.h"

#include "dictionary/company/EmpresasSedesSectoresRecord.h"

namespace kantova::company {

// PorSector holds just Id_Sector and matches the sector's primary key, so resources with Id_Sector
// 3 belong to sector 3.
const data::FileDecl EMPRESAS_SEDES_SEC_RECURSOS{
    .name = "EMPRESAS_SEDES_SEC_RECURSOS",
    .prefix = "ESSR",
    .table = "EMPRESAS_SEDES_SEC_RECURSOS",
    .buffer = []() -> data::Record& { return ESSR; },
    .create = data::makeRecord<EmpresasSedesSecRecursosRecord>,
    .parents = {{.parent = &EMPRESAS_SEDES_SECTORES,
                 .parentKey = "PorId",
                 .childKey = "PorSector",
                 .links = {{"Id_Sector", "Id_Sector"}}}},
};

thread_local EmpresasSedesSecRecursosRecord ESSR{EMPRESAS_SEDES_SEC_RECURSOS};

}  // namespace kantova::company
