/*
 * Declares the provinces table twice, with a per-thread buffer for each declaration, and links
 * each one to a country declaration.
 */
#include "dictionary/geography/TabProvinciasRecord.h"

#include "dictionary/geography/TabPaisesRecord.h"

namespace kantova::data {

// The child key starts with the linked field, so the provinces of one country lie together in it:
// for ARG, BA, CAP, CBA, MZA and SF.
const FileDecl TAB_PROVINCIAS{
    .name = "TAB_PROVINCIAS",
    .prefix = "PROV",
    .table = "TAB_PROVINCIAS",
    .buffer = []() -> Record& { return PROV; },
    .create = makeRecord<TabProvinciasRecord>,
    .parents = {{.parent = &TAB_PAISES, .parentKey = "PorId", .childKey = "PorPais_Id",
                 .links = {{"Id_Pais", "Id_Pais"}}}},
};

// The parent is TAB_PAISES2, which keeps this relation apart from the country held in PAI.
const FileDecl TAB_PROVINCIAS2{
    .name = "TAB_PROVINCIAS2",
    .prefix = "TPROV2",
    .table = "TAB_PROVINCIAS",
    .buffer = []() -> Record& { return TPROV2; },
    .create = makeRecord<TabProvinciasRecord>,
    .secondOf = &TAB_PROVINCIAS,
    .parents = {{.parent = &TAB_PAISES2, .parentKey = "PorId", .childKey = "PorPais_Id",
                 .links = {{"Id_Pais", "Id_Pais"}}}},
};

thread_local TabProvinciasRecord PROV{TAB_PROVINCIAS};
thread_local TabProvinciasRecord TPROV2{TAB_PROVINCIAS2};

}  // namespace kantova::data
