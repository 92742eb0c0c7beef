/*
 * Declares the towns table twice for the generic file code: both definitions name one table and
 * one record type, but each has its own buffer and parent links, so a thread can hold two towns at
 * once.
 */
#include "dictionary/towns/TabLocalidadesRecord.h"

#include "dictionary/geography/TabPaisesRecord.h"
#include "dictionary/geography/TabProvinciasRecord.h"

namespace kantova::data {

// PorPais_Prov_Id serves both parents because it starts with the country, then the province: the
// first part selects a country's towns, the first two a province's.
const FileDecl TAB_LOCALIDADES{
    .name = "TAB_LOCALIDADES",
    .prefix = "LOC",
    .table = "TAB_LOCALIDADES",
    .buffer = []() -> Record& { return LOC; },
    .create = makeRecord<TabLocalidadesRecord>,
    .parents = {{.parent = &TAB_PAISES, .parentKey = "PorId", .childKey = "PorPais_Prov_Id",
                 .links = {{"Id_Pais", "Id_Pais"}}},
                {.parent = &TAB_PROVINCIAS, .parentKey = "PorPais_Id", .childKey = "PorPais_Prov_Id",
                 .links = {{"Id_Pais", "Id_Pais"}, {"Id_Provincia", "Id_Provincia"}}}},
};

// The parents are second definitions as well, which keeps LOC2's relations apart from LOC's.
const FileDecl TAB_LOCALIDADES2{
    .name = "TAB_LOCALIDADES2",
    .prefix = "LOC2",
    .table = "TAB_LOCALIDADES",
    .buffer = []() -> Record& { return LOC2; },
    .create = makeRecord<TabLocalidadesRecord>,
    .secondOf = &TAB_LOCALIDADES,
    .parents = {{.parent = &TAB_PAISES2, .parentKey = "PorId", .childKey = "PorPais_Prov_Id",
                 .links = {{"Id_Pais", "Id_Pais"}}},
                {.parent = &TAB_PROVINCIAS2, .parentKey = "PorPais_Id", .childKey = "PorPais_Prov_Id",
                 .links = {{"Id_Pais", "Id_Pais"}, {"Id_Provincia", "Id_Provincia"}}}},
};

thread_local TabLocalidadesRecord LOC{TAB_LOCALIDADES};
thread_local TabLocalidadesRecord LOC2{TAB_LOCALIDADES2};

}  // namespace kantova::data
