#include "platform/data/files/testing/PruebaTelTiposRecord.h"

namespace kantova::data::testing {

const FileDecl PRUEBA_TEL_TIPOS{
    .name = "PRUEBA_TEL_TIPOS",
    .prefix = "PTEL",
    .table = "PRUEBA_TEL_TIPOS",
    .buffer = []() -> Record& { return PTEL; },
    .create = makeRecord<PruebaTelTiposRecord>,
};

thread_local PruebaTelTiposRecord PTEL{PRUEBA_TEL_TIPOS};

}  // namespace kantova::data::testing
