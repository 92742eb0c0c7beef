/*
 * Ties the extra fields' values to their contract and gives each thread its own buffer for one
 * value.
 */
#include "dictionary/contracts/ContratosXCamposRecord.h"

namespace kantova::dictionary {

// Only the contract is linked; Id_XCampo is not declared as a link.
const data::FileDecl CONTRATOS_XCAMPOS{
    .name = "CONTRATOS_XCAMPOS",
    .prefix = "CONTXC",
    .table = "CONTRATOS_XCAMPOS",
    .buffer = []() -> data::Record& { return CONTXC; },
    .create = data::makeRecord<ContratosXCamposRecord>,
    .parents = {{.parent = &CONTRATOS, .parentKey = "PORID", .childKey = "PORID", .links = {{"Id_Contrato", "Id_Contrato"}}}},
};

thread_local ContratosXCamposRecord CONTXC{CONTRATOS_XCAMPOS};

}  // namespace kantova::dictionary
