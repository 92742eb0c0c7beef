/*
 * Declares table xVentanas for the data library and gives each thread its own record buffer, XVN.
 */
#include "dictionary/frame/XVentanasRecord.h"

namespace kantova::frame {

const data::FileDecl XVENTANAS{
    .name = "XVENTANAS",
    .prefix = "XVN",
    .table = "xVentanas",
    .buffer = []() -> data::Record& { return XVN; },
    .create = data::makeRecord<XVentanasRecord>,
};

thread_local XVentanasRecord XVN{XVENTANAS};

}  // namespace kantova::frame
