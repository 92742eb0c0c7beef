#include "platform/data/files/testing/PruebaLocalidadesRecord.h"

#include "platform/data/files/testing/PruebaPaisesRecord.h"
#include "platform/data/files/testing/PruebaProvinciasRecord.h"

namespace kantova::data::testing {

const FileDecl PRUEBA_LOCALIDADES{
    .name = "PRUEBA_LOCALIDADES",
    .prefix = "PLOC",
    .table = "PRUEBA_LOCALIDADES",
    .buffer = []() -> Record& { return PLOC; },
    .create = makeRecord<PruebaLocalidadesRecord>,
    .parents = {{.parent = &PRUEBA_PAISES, .parentKey = "PorId", .childKey = "PorPais_Prov_Id",
                 .links = {{"Id_Pais", "Id_Pais"}}},
                {.parent = &PRUEBA_PROVINCIAS, .parentKey = "PorPais_Id", .childKey = "PorPais_Prov_Id",
                 .links = {{"Id_Pais", "Id_Pais"}, {"Id_Provincia", "Id_Provincia"}}}},
};

const FileDecl PRUEBA_LOCALIDADES2{
    .name = "PRUEBA_LOCALIDADES2",
    .prefix = "PLOC2",
    .table = "PRUEBA_LOCALIDADES",
    .buffer = []() -> Record& { return PLOC2; },
    .create = makeRecord<PruebaLocalidadesRecord>,
    .secondOf = &PRUEBA_LOCALIDADES,
    .parents = {{.parent = &PRUEBA_PAISES2, .parentKey = "PorId", .childKey = "PorPais_Prov_Id",
                 .links = {{"Id_Pais", "Id_Pais"}}},
                {.parent = &PRUEBA_PROVINCIAS2, .parentKey = "PorPais_Id", .childKey = "PorPais_Prov_Id",
                 .links = {{"Id_Pais", "Id_Pais"}, {"Id_Provincia", "Id_Provincia"}}}},
};

thread_local PruebaLocalidadesRecord PLOC{PRUEBA_LOCALIDADES};
thread_local PruebaLocalidadesRecord PLOC2{PRUEBA_LOCALIDADES2};

}  // namespace kantova::data::testing
