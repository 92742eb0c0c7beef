/*
 * Declares the SEG_USER file and defines SUSR, the record its buffer function returns for the
 * calling thread.
 */
#include "dictionary/frame/SegUserRecord.h"

namespace kantova::frame {

const data::FileDecl SEG_USER{
    .name = "SEG_USER",
    .prefix = "SUSR",
    .table = "SEG_USER",
    .buffer = []() -> data::Record& { return SUSR; },
    .create = data::makeRecord<SegUserRecord>,
};

thread_local SegUserRecord SUSR{SEG_USER};

}  // namespace kantova::frame
