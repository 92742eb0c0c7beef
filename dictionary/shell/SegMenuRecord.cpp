/*
 * Declares the menu table to the data layer; SEGMEN, its row buffer, exists once per thread.
 */
#include "dictionary/shell/SegMenuRecord.h"

namespace kantova::dictionary {

const data::FileDecl SEG_MENU{
    .name = "SEG_MENU",
    .prefix = "SEGMEN",
    .table = "SEG_MENU",
    .buffer = []() -> data::Record& { return SEGMEN; },
    .create = data::makeRecord<SegMenuRecord>,
};

thread_local SegMenuRecord SEGMEN{SEG_MENU};

}  // namespace kantova::dictionary
