/*
 * Declares the subgroups twice over one table, with a separate buffer per thread for each
 * declaration, so two subgroups can be held at once.
 */
#include "dictionary/contracts/ContratosTiposSubgruposRecord.h"

namespace kantova::dictionary {

// The only parent is the group; the contract type is reached through the group's own Id_Tipo_Con.
const data::FileDecl CONTRATOS_TIPOS_SUBGRUPOS{
    .name = "CONTRATOS_TIPOS_SUBGRUPOS",
    .prefix = "CONTSG",
    .table = "CONTRATOS_TIPOS_SUBGRUPOS",
    .buffer = []() -> data::Record& { return CONTSG; },
    .create = data::makeRecord<ContratosTiposSubgruposRecord>,
    .parents = {{.parent = &CONTRATOS_TIPOS_GRUPOS, .parentKey = "PORID", .childKey = "PORGRUPO", .links = {{"Id_Grupo_Cont", "Id_Grupo_Cont"}}}},
};

// Reads the same table as CONTSG, but into CONTSG2, and leaves the parent link to the first
// definition.
const data::FileDecl CONTRATOS_TIPOS_SUBGRUPOS2{
    .name = "CONTRATOS_TIPOS_SUBGRUPOS2",
    .prefix = "CONTSG2",
    .table = "CONTRATOS_TIPOS_SUBGRUPOS",
    .buffer = []() -> data::Record& { return CONTSG2; },
    .create = data::makeRecord<ContratosTiposSubgruposRecord>,
    .secondOf = &CONTRATOS_TIPOS_SUBGRUPOS,
};

thread_local ContratosTiposSubgruposRecord CONTSG{CONTRATOS_TIPOS_SUBGRUPOS};
thread_local ContratosTiposSubgruposRecord CONTSG2{CONTRATOS_TIPOS_SUBGRUPOS2};

}  // namespace kantova::dictionary
