#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::frame {

/// A named set of a user's saved values for one procedure
/// (SEG_USUARIOS_VAR_PRESET, table "Seg_Usuarios_Var_Preset", prefix SUVP).
class SegUsuariosVarPresetRecord : public data::Record {
public:
  explicit SegUsuariosVarPresetRecord(const data::FileDecl& file) : Record(file) {}

  data::ShortField Id_Usuario{this, "Id_Usuario"};
  data::CStringField Procedimiento{this, "Procedimiento", 101};
  data::ShortField Id_Preset{this, "Id_Preset"};
  data::CStringField DESCRIPCION{this, "DESCRIPCION", 201};

  data::Key PORID{this, "PORID", {Id_Usuario, Procedimiento, Id_Preset}, data::Key::Primary};
};

extern const data::FileDecl SEG_USUARIOS_VAR_PRESET;
extern thread_local SegUsuariosVarPresetRecord SUVP;

}  // namespace kantova::frame
