#include "platform/data/files/testing/PruebaProvinciasRecord.h"

#include "platform/data/files/testing/PruebaPaisesRecord.h"

namespace kantova::data::testing {

const FileDecl PRUEBA_PROVINCIAS{
    .name = "PRUEBA_PROVINCIAS",
    .prefix = "PPROV",
    .table = "PRUEBA_PROVINCIAS",
    .buffer = []() -> Record& { return PPROV; },
    .create = makeRecord<PruebaProvinciasRecord>,
    .parents = {{.parent = &PRUEBA_PAISES, .parentKey = "PorId", .childKey = "PorPais_Id",
                 .links = {{"Id_Pais", "Id_Pais"}}}},
};

const FileDecl PRUEBA_PROVINCIAS2{
    .name = "PRUEBA_PROVINCIAS2",
    .prefix = "PPROV2",
    .table = "PRUEBA_PROVINCIAS",
    .buffer = []() -> Record& { return PPROV2; },
    .create = makeRecord<PruebaProvinciasRecord>,
    .secondOf = &PRUEBA_PROVINCIAS,
    .parents = {{.parent = &PRUEBA_PAISES2, .parentKey = "PorId", .childKey = "PorPais_Id",
                 .links = {{"Id_Pais", "Id_Pais"}}}},
};

thread_local PruebaProvinciasRecord PPROV{PRUEBA_PROVINCIAS};
thread_local PruebaProvinciasRecord PPROV2{PRUEBA_PROVINCIAS2};

}  // namespace kantova::data::testing
