/*
 * Binds table xVentanas_Items_Users to its record type and defines XVNIU, the buffer that each
 * thread gets for itself.
 */
#include "dictionary/frame/XVentanasItemsUsersRecord.h"

namespace kantova::frame {

const data::FileDecl XVENTANAS_ITEMS_USERS{
    .name = "XVENTANAS_ITEMS_USERS",
    .prefix = "XVNIU",
    .table = "xVentanas_Items_Users",
    .buffer = []() -> data::Record& { return XVNIU; },
    .create = data::makeRecord<XVentanasItemsUsersRecord>,
};

thread_local XVentanasItemsUsersRecord XVNIU{XVENTANAS_ITEMS_USERS};

}  // namespace kantova::frame
