/*
 * Declares the table of the profiles' menu rights; its buffer lambda returns the SEGMGR of the
 * thread that calls it.
 */
#include "dictionary/shell/SegMenuGruposRecord.h"

namespace kantova::dictionary {

const data::FileDecl SEG_MENU_GRUPOS{
    .name = "SEG_MENU_GRUPOS",
    .prefix = "SEGMGR",
    .table = "SEG_MENU_GRUPOS",
    .buffer = []() -> data::Record& { return SEGMGR; },
    .create = data::makeRecord<SegMenuGruposRecord>,
};

thread_local SegMenuGruposRecord SEGMGR{SEG_MENU_GRUPOS};

}  // namespace kantova::dictionary
