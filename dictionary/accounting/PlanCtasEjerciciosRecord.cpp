/*
 * Ties the fiscal year file to its buffer; the lambda looks PCEJE up when called, so each thread
 * gets its own record.
 */
#include "dictionary/accounting/PlanCtasEjerciciosRecord.h"

namespace kantova::dictionary {

const data::FileDecl PLAN_CTAS_EJERCICIOS{
    .name = "PLAN_CTAS_EJERCICIOS",
    .prefix = "PCEJE",
    .table = "PLAN_CTAS_EJERCICIOS",
    .buffer = []() -> data::Record& { return PCEJE; },
    .create = data::makeRecord<PlanCtasEjerciciosRecord>,
};

thread_local PlanCtasEjerciciosRecord PCEJE{PLAN_CTAS_EJERCICIOS};

}  // namespace kantova::dictionary
