/*
 * Declares the month segments table and its thread-local record; the declaration hands out TMT,
 * itself constructed from that declaration.
 */
#include "dictionary/company/TabMesTramosRecord.h"

namespace kantova::company {

const data::FileDecl TAB_MES_TRAMOS{
    .name = "TAB_MES_TRAMOS",
    .prefix = "TMT",
    .table = "TAB_MES_TRAMOS",
    .buffer = []() -> data::Record& { return TMT; },
    .create = data::makeRecord<TabMesTramosRecord>,
};

thread_local TabMesTramosRecord TMT{TAB_MES_TRAMOS};

}  // namespace kantova::company
