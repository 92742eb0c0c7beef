#pragma once

#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"

namespace kantova::frame {

/// A user's membership of a group (the data library's USERINGROUP, table
/// "Seg_UserInGroup", prefix UIG): one row per user and group. The window
/// customisation reads it by SQL to find the groups of the current user.
class SegUserInGroupRecord : public data::Record {
public:
  explicit SegUserInGroupRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField UserNo{this, "UserNo"};
  data::LongField UGrpNo{this, "UGrpNo"};

  data::Key PORUSUARIO{this, "PORUSUARIO", {UserNo, UGrpNo}, data::Key::Primary};
};

extern const data::FileDecl USERINGROUP;
extern thread_local SegUserInGroupRecord UIG;

}  // namespace kantova::frame
