#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"

namespace kantova::dictionary {

/// The profiles an administrator gives menu rights to (Seg_Grupos, prefix
/// SEGGRU): one row per profile ("Administración", "Recepción"). Users are
/// put in profiles through Seg_UserInGroup (UGrpNo is `Id_Grupo`); profile 0
/// is the installation's default, whose rights a user gets when none of his
/// profiles has any.
class SegGruposRecord : public data::Record {
 public:
  explicit SegGruposRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Grupo{this, "Id_Grupo"};
  data::CStringField Descripcion{this, "Descripcion", 51};

  data::Key PorId{this, "PorId", {Id_Grupo}, data::Key::Primary};
};

extern const data::FileDecl SEG_GRUPOS;
extern thread_local SegGruposRecord SEGGRU;

}  // namespace kantova::dictionary
