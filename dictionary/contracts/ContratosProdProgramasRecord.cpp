/*
 * Ties the service programmes to their contract and gives each thread its own buffer for one
 * programme.
 */
#include "dictionary/contracts/ContratosProdProgramasRecord.h"

namespace kantova::dictionary {

// Only the contract is declared as a parent; the row's product and item are plain columns here.
const data::FileDecl CONTRATOS_PROD_PROGRAMAS{
    .name = "CONTRATOS_PROD_PROGRAMAS",
    .prefix = "CONPP",
    .table = "CONTRATOS_PROD_PROGRAMAS",
    .buffer = []() -> data::Record& { return CONPP; },
    .create = data::makeRecord<ContratosProdProgramasRecord>,
    .parents = {{.parent = &CONTRATOS, .parentKey = "PORID", .childKey = "PORCONT", .links = {{"Id_Contrato", "Id_Contrato"}}}},
};

thread_local ContratosProdProgramasRecord CONPP{CONTRATOS_PROD_PROGRAMAS};

}  // namespace kantova::dictionary
