/*
 * Declares the translations file and defines TIDIT, which each thread has for itself, so lookups
 * on two threads do not mix.
 */
#include "dictionary/frame/TabIdiomasTradRecord.h"

namespace kantova::frame {

const data::FileDecl TAB_IDIOMAS_TRAD{
    .name = "TAB_IDIOMAS_TRAD",
    .prefix = "TIDIT",
    .table = "TAB_IDIOMAS_TRAD",
    .buffer = []() -> data::Record& { return TIDIT; },
    .create = data::makeRecord<TabIdiomasTradRecord>,
};

thread_local TabIdiomasTradRecord TIDIT{TAB_IDIOMAS_TRAD};

}  // namespace kantova::frame
