/*
 * Defines the chart of accounts file, whose buffer callback hands out the calling thread's PCTA
 * and not a shared record.
 */
#include "dictionary/accounting/PlanCtasRecord.h"

namespace kantova::dictionary {

const data::FileDecl PLAN_CTAS{
    .name = "PLAN_CTAS",
    .prefix = "PCTA",
    .table = "PLAN_CTAS",
    .buffer = []() -> data::Record& { return PCTA; },
    .create = data::makeRecord<PlanCtasRecord>,
};

thread_local PlanCtasRecord PCTA{PLAN_CTAS};

}  // namespace kantova::dictionary
