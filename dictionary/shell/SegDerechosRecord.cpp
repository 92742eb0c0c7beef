/*
 * Declares the numbered rights table under the prefix SEGDER and defines its record buffer, one
 * per thread.
 */
#include "dictionary/shell/SegDerechosRecord.h"

namespace kantova::dictionary {

const data::FileDecl SEG_DERECHOS{
    .name = "SEG_DERECHOS",
    .prefix = "SEGDER",
    .table = "SEG_DERECHOS",
    .buffer = []() -> data::Record& { return SEGDER; },
    .create = data::makeRecord<SegDerechosRecord>,
};

thread_local SegDerechosRecord SEGDER{SEG_DERECHOS};

}  // namespace kantova::dictionary
