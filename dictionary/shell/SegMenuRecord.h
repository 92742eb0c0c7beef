#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::dictionary {

/// The menu table (Seg_Menu, prefix SEGMEN): one row per menu and per menu
/// item. An area menu is a row whose number the area's procedure names; its
/// items hang from it through `Id_Menu_Padre`, and deeper items from theirs,
/// shown in `Orden` order. An item runs the procedure `DLL_Proc` (without its
/// argument signature) of the library `Dll`; a row with `Separador` "S" is a
/// separator line.
class SegMenuRecord : public data::Record {
public:
  explicit SegMenuRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Menu{this, "Id_Menu"};
  data::LongField Id_Menu_Padre{this, "Id_Menu_Padre"};
  data::CStringField Descripcion{this, "Descripcion", 101};
  data::CStringField Separador{this, "Separador", 2};
  data::ShortField Orden{this, "Orden"};
  data::CStringField Dll{this, "Dll", 101};
  data::CStringField DLL_Proc{this, "DLL_Proc", 101};

  data::Key PorId{this, "PorId", {Id_Menu}, data::Key::Primary};
  /// The items of one menu in the order they are shown.
  data::Key PorPadre{this, "PorPadre", {Id_Menu_Padre, Orden}};
};

extern const data::FileDecl SEG_MENU;
extern thread_local SegMenuRecord SEGMEN;

}  // namespace kantova::dictionary
