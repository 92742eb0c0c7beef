/*
 * Declares one table twice, each declaration with its own per-thread buffer, so a row held in
 * TRPT2 leaves the one in TRPT untouched.
 */
#include "dictionary/reports/TabReportesRecord.h"

namespace kantova::dictionary {

const data::FileDecl TAB_REPORTES{
    .name = "TAB_REPORTES",
    .prefix = "TRPT",
    .table = "TAB_REPORTES",
    .buffer = []() -> data::Record& { return TRPT; },
    .create = data::makeRecord<TabReportesRecord>,
};

// Shares table and record class with TAB_REPORTES, which secondOf names as the first declaration.
const data::FileDecl TAB_REPORTES2{
    .name = "TAB_REPORTES2",
    .prefix = "TRPT2",
    .table = "TAB_REPORTES",
    .buffer = []() -> data::Record& { return TRPT2; },
    .create = data::makeRecord<TabReportesRecord>,
    .secondOf = &TAB_REPORTES,
};

thread_local TabReportesRecord TRPT{TAB_REPORTES};
thread_local TabReportesRecord TRPT2{TAB_REPORTES2};

}  // namespace kantova::dictionary
