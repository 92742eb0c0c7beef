/*
 * Declares the file of report control changes and defines REPI, the calling thread's record for
 * one control at a time.
 */
#include "dictionary/frame/XReportesItemsRecord.h"

namespace kantova::frame {

const data::FileDecl XREPORTES_ITEMS{
    .name = "XREPORTES_ITEMS",
    .prefix = "REPI",
    .table = "XREPORTES_ITEMS",
    .buffer = []() -> data::Record& { return REPI; },
    .create = data::makeRecord<XReportesItemsRecord>,
};

thread_local XReportesItemsRecord REPI{XREPORTES_ITEMS};

}  // namespace kantova::frame
