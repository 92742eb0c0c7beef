/*
 * Maps the file XREPORTES to the table XReportes and defines its record REP for each thread.
 */
#include "dictionary/frame/XReportesRecord.h"

namespace kantova::frame {

const data::FileDecl XREPORTES{
    .name = "XREPORTES",
    .prefix = "REP",
    .table = "XReportes",
    .buffer = []() -> data::Record& { return REP; },
    .create = data::makeRecord<XReportesRecord>,
};

thread_local XReportesRecord REP{XREPORTES};

}  // namespace kantova::frame
