/*
 * Ties the schedule rows to their service programme and gives each thread its own buffer for one
 * row.
 */
#include "dictionary/contracts/ContratosProdProgramasHorRecord.h"

namespace kantova::dictionary {

// The primary key also serves as the child key, because it starts with the linked column, Id_Cpp.
const data::FileDecl CONTRATOS_PROD_PROGRAMAS_HOR{
    .name = "CONTRATOS_PROD_PROGRAMAS_HOR",
    .prefix = "CPH",
    .table = "CONTRATOS_PROD_PROGRAMAS_HOR",
    .buffer = []() -> data::Record& { return CPH; },
    .create = data::makeRecord<ContratosProdProgramasHorRecord>,
    .parents = {{.parent = &CONTRATOS_PROD_PROGRAMAS, .parentKey = "PORID", .childKey = "PORID", .links = {{"Id_Cpp", "Id_Cpp"}}}},
};

thread_local ContratosProdProgramasHorRecord CPH{CONTRATOS_PROD_PROGRAMAS_HOR};

}  // namespace kantova::dictionary
