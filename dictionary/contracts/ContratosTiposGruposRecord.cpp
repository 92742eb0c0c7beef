/*
 * Ties the groups to their contract type and gives each thread its own buffer for one group.
 */
#include "dictionary/contracts/ContratosTiposGruposRecord.h"

namespace kantova::dictionary {

// The link names no child key, although a group belongs to the type in its Id_Tipo_Con.
const data::FileDecl CONTRATOS_TIPOS_GRUPOS{
    .name = "CONTRATOS_TIPOS_GRUPOS",
    .prefix = "CONTG",
    .table = "CONTRATOS_TIPOS_GRUPOS",
    .buffer = []() -> data::Record& { return CONTG; },
    .create = data::makeRecord<ContratosTiposGruposRecord>,
    .parents = {{.parent = &CONTRATOS_TIPOS, .parentKey = "PORID", .links = {{"Id_Tipo_Con", "Id_Tipo_Con"}}}},
};

thread_local ContratosTiposGruposRecord CONTG{CONTRATOS_TIPOS_GRUPOS};

}  // namespace kantova::dictionary
