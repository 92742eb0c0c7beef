/*
 * Maps XVENTANAS_ITEMS to the table xVentanas_Items and defines XVNI, the record each thread uses
 * for a control's changes.
 */
#include "dictionary/frame/XVentanasItemsRecord.h"

namespace kantova::frame {

const data::FileDecl XVENTANAS_ITEMS{
    .name = "XVENTANAS_ITEMS",
    .prefix = "XVNI",
    .table = "xVentanas_Items",
    .buffer = []() -> data::Record& { return XVNI; },
    .create = data::makeRecord<XVentanasItemsRecord>,
};

thread_local XVentanasItemsRecord XVNI{XVENTANAS_ITEMS};

}  // namespace kantova::frame
