#pragma once

#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"

namespace kantova::dictionary {

/// The menu rights of a profile (Seg_Menu_Grupos, prefix SEGMGR): one row per
/// profile and row of the menu table it may use. A right on a row holds for
/// everything under it: an area menu's number gives the whole area, a group's
/// number the group. The menu procedure (QPJ_Menu) gives a user the items
/// his profiles reach; a user none of whose profiles has a row gets those of
/// profile 0, and while the table has no row at all every user gets every
/// item.
class SegMenuGruposRecord : public data::Record {
 public:
  explicit SegMenuGruposRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Grupo{this, "Id_Grupo"};
  data::LongField Id_Menu{this, "Id_Menu"};

  data::Key PorId{this, "PorId", {Id_Grupo, Id_Menu}, data::Key::Primary};
};

extern const data::FileDecl SEG_MENU_GRUPOS;
extern thread_local SegMenuGruposRecord SEGMGR;

}  // namespace kantova::dictionary
