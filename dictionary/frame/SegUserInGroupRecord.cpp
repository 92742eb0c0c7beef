/*
 * Maps the file USERINGROUP to the differently named table Seg_UserInGroup, and defines its record
 * UIG, one per thread.
 */
#include "dictionary/frame/SegUserInGroupRecord.h"

namespace kantova::frame {

const data::FileDecl USERINGROUP{
    .name = "USERINGROUP",
    .prefix = "UIG",
    .table = "Seg_UserInGroup",
    .buffer = []() -> data::Record& { return UIG; },
    .create = data::makeRecord<SegUserInGroupRecord>,
};

thread_local SegUserInGroupRecord UIG{USERINGROUP};

}  // namespace kantova::frame
