/*
 * Declares the installation parameters file and defines XPAR, which the buffer function resolves
 * anew for the calling thread.
 */
#include "dictionary/frame/XParametrosRecord.h"

namespace kantova::frame {

const data::FileDecl XPARAMETROS{
    .name = "XPARAMETROS",
    .prefix = "XPAR",
    .table = "XPARAMETROS",
    .buffer = []() -> data::Record& { return XPAR; },
    .create = data::makeRecord<XParametrosRecord>,
};

thread_local XParametrosRecord XPAR{XPARAMETROS};

}  // namespace kantova::frame
