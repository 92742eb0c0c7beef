#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::frame {

/// A value a user's window saved (SEG_USUARIOS_VAR, table "Seg_Usuarios_Var",
/// prefix SUV): by user, procedure, preset number (0 for the working values)
/// and variable name. The variable's name is the column Nombre_Var: VARIABLE
/// is a reserved word of the engine.
class SegUsuariosVarRecord : public data::Record {
public:
  explicit SegUsuariosVarRecord(const data::FileDecl& file) : Record(file) {}

  data::ShortField Id_Usuario{this, "Id_Usuario"};
  data::CStringField Procedimiento{this, "Procedimiento", 101};
  data::ShortField Id_Preset{this, "Id_Preset"};
  data::CStringField Nombre_Var{this, "Nombre_Var", 101};
  data::CStringField Valor{this, "Valor", 5001};

  data::Key PORUSUPROCVAR{this, "PORUSUPROCVAR", {Id_Usuario, Procedimiento, Id_Preset, Nombre_Var},
                          data::Key::Primary};
};

extern const data::FileDecl SEG_USUARIOS_VAR;
extern thread_local SegUsuariosVarRecord SUV;

}  // namespace kantova::frame
