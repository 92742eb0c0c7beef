/*
 * Ties the products a contract type bills to that type and gives each thread its own row buffer.
 */
#include "dictionary/contracts/ContratosTiposProdRecord.h"

namespace kantova::dictionary {

// The primary key starts with Id_Tipo_Con, so it serves the parent link as well.
const data::FileDecl CONTRATOS_TIPOS_PROD{
    .name = "CONTRATOS_TIPOS_PROD",
    .prefix = "CONTIPP",
    .table = "CONTRATOS_TIPOS_PROD",
    .buffer = []() -> data::Record& { return CONTIPP; },
    .create = data::makeRecord<ContratosTiposProdRecord>,
    .parents = {{.parent = &CONTRATOS_TIPOS, .parentKey = "PORID", .childKey = "PORID", .links = {{"Id_Tipo_Con", "Id_Tipo_Con"}}}},
};

thread_local ContratosTiposProdRecord CONTIPP{CONTRATOS_TIPOS_PROD};

}  // namespace kantova::dictionary
