#include "dictionary/vouchers/CbtesAplicaRecord.h"

#include "dictionary/vouchers/CbtesRecord.h"

namespace kantova::dictionary {

const data::FileDecl CBTES_APLICA{
    .name = "CBTES_APLICA",
    .prefix = "CBTA",
    .table = "CBTES_APLICA",
    .buffer = []() -> data::Record& { return CBTA; },
    .create = data::makeRecord<CbtesAplicaRecord>,
    // An application names two vouchers, the settled and the settling one:
    // neither goes, nor changes its transaction, while the application
    // stands. A voucher's deletion removes its applications first.
    .parents = {{.parent = &CBTES, .parentKey = "PORCOD", .childKey = "PORCLAVE_ORIGEN",
                 .links = {{"Id_Trans", "Id_Trans"}}},
                {.parent = &CBTES2, .parentKey = "PORCOD", .childKey = "PORCLAVE_DESTINO",
                 .links = {{"Id_Trans_D", "Id_Trans"}}}},
};

thread_local CbtesAplicaRecord CBTA{CBTES_APLICA};

}  // namespace kantova::dictionary
