/*
 * Declares the branches table with links to country, province, town and business unit, and gives
 * each thread its own SUC buffer.
 */
#include "dictionary/company/EmpresasSucRecord.h"

#include "dictionary/company/EmpresasUnidNegociosRecord.h"
#include "dictionary/towns/TabLocalidadesRecord.h"
#include "dictionary/geography/TabPaisesRecord.h"
#include "dictionary/geography/TabProvinciasRecord.h"

namespace kantova::company {

// No link names a childKey, because the branch record has no key on these fields. The province
// link needs both country and province code, in the order listed, as its parent key PorPais_Id
// covers the two.
const data::FileDecl EMPRESAS_SUC{
    .name = "EMPRESAS_SUC",
    .prefix = "SUC",
    .table = "EMPRESAS_SUC",
    .buffer = []() -> data::Record& { return SUC; },
    .create = data::makeRecord<EmpresasSucRecord>,
    .parents = {{.parent = &data::TAB_PAISES, .parentKey = "PorId", .links = {{"Id_Pais", "Id_Pais"}}},
                {.parent = &data::TAB_PROVINCIAS,
                 .parentKey = "PorPais_Id",
                 .links = {{"Id_Pais", "Id_Pais"}, {"Id_Provincia", "Id_Provincia"}}},
                {.parent = &data::TAB_LOCALIDADES, .parentKey = "PorId", .links = {{"Id_Localidad", "Id_Localidad"}}},
                {.parent = &EMPRESAS_UNID_NEGOCIOS,
                 .parentKey = "PorId",
                 .links = {{"Id_Unid_Negocio", "Id_Unid_Negocio"}}}},
};

thread_local EmpresasSucRecord SUC{EMPRESAS_SUC};

}  // namespace kantova::company
