/*
 * Declares the sectors table, the middle level between sites and resources, with one row buffer
 * per thread.
 */
#include "dictionary/company/EmpresasSedesSectoresRecord.h"

#include "dictionary/company/EmpresasSedesRecord.h"

namespace kantova::company {

// PorSede is the child side of the link: a site's sectors are those sharing its Id_Sede.
const data::FileDecl EMPRESAS_SEDES_SECTORES{
    .name = "EMPRESAS_SEDES_SECTORES",
    .prefix = "ESS",
    .table = "EMPRESAS_SEDES_SECTORES",
    .buffer = []() -> data::Record& { return ESS; },
    .create = data::makeRecord<EmpresasSedesSectoresRecord>,
    .parents = {{.parent = &EMPRESAS_SEDES,
                 .parentKey = "PorId",
                 .childKey = "PorSede",
                 .links = {{"Id_Sede", "Id_Sede"}}}},
};

thread_local EmpresasSedesSectoresRecord ESS{EMPRESAS_SEDES_SECTORES};

}  // namespace kantova::company
