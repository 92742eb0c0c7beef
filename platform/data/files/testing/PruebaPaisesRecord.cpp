#include "platform/data/files/testing/PruebaPaisesRecord.h"

namespace kantova::data::testing {

const FileDecl PRUEBA_PAISES{
    .name = "PRUEBA_PAISES",
    .prefix = "PPAI",
    .table = "PRUEBA_PAISES",
    .buffer = []() -> Record& { return PPAI; },
    .create = makeRecord<PruebaPaisesRecord>,
};

const FileDecl PRUEBA_PAISES2{
    .name = "PRUEBA_PAISES2",
    .prefix = "PPAI2",
    .table = "PRUEBA_PAISES",
    .buffer = []() -> Record& { return PPAI2; },
    .create = makeRecord<PruebaPaisesRecord>,
    .secondOf = &PRUEBA_PAISES,
};

thread_local PruebaPaisesRecord PPAI{PRUEBA_PAISES};
thread_local PruebaPaisesRecord PPAI2{PRUEBA_PAISES2};

}  // namespace kantova::data::testing
