/*
 * Defines two files over one table, each with its own thread-local record, so that a thread can
 * hold two accounts at once without one overwriting the other.
 */
#include "dictionary/accounting/PlanCtasCuentasContablesRecord.h"

namespace kantova::dictionary {

const data::FileDecl PLAN_CTAS_CUENTAS_CONTABLES{
    .name = "PLAN_CTAS_CUENTAS_CONTABLES",
    .prefix = "CTACONT",
    .table = "PLAN_CTAS_CUENTAS_CONTABLES",
    .buffer = []() -> data::Record& { return CTACONT; },
    .create = data::makeRecord<PlanCtasCuentasContablesRecord>,
};

// Shares the table and record class of the first definition and differs in name, prefix and
// buffer; secondOf points back to that first one.
const data::FileDecl PLAN_CTAS_CUENTAS_CONTABLES2{
    .name = "PLAN_CTAS_CUENTAS_CONTABLES2",
    .prefix = "CTACONT2",
    .table = "PLAN_CTAS_CUENTAS_CONTABLES",
    .buffer = []() -> data::Record& { return CTACONT2; },
    .create = data::makeRecord<PlanCtasCuentasContablesRecord>,
    .secondOf = &PLAN_CTAS_CUENTAS_CONTABLES,
};

thread_local PlanCtasCuentasContablesRecord CTACONT{PLAN_CTAS_CUENTAS_CONTABLES};
thread_local PlanCtasCuentasContablesRecord CTACONT2{PLAN_CTAS_CUENTAS_CONTABLES2};

}  // namespace kantova::dictionary
