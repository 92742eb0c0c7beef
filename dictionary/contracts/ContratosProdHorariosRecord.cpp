/*
 * Declares the chosen timetable slots as rows of a contract and gives each thread its own buffer
 * for one of them.
 */
#include "dictionary/contracts/ContratosProdHorariosRecord.h"

namespace kantova::dictionary {

// PORCONT starts with Id_Contrato, the linked column, so one contract's slots stand together in
// it, ordered by item.
const data::FileDecl CONTRATOS_PROD_HORARIOS{
    .name = "CONTRATOS_PROD_HORARIOS",
    .prefix = "CONPROHOR",
    .table = "CONTRATOS_PROD_HORARIOS",
    .buffer = []() -> data::Record& { return CONPROHOR; },
    .create = data::makeRecord<ContratosProdHorariosRecord>,
    .parents = {{.parent = &CONTRATOS, .parentKey = "PORID", .childKey = "PORCONT", .links = {{"Id_Contrato", "Id_Contrato"}}}},
    .drawnColumn = "Id_Contrato_Prod_Horario",
};

thread_local ContratosProdHorariosRecord CONPROHOR{CONTRATOS_PROD_HORARIOS};

}  // namespace kantova::dictionary
