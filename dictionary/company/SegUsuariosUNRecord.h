#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::company {

/// A business unit assigned to a user (SEG_USUARIOS_UN, table
/// "Seg_Usuarios_UN", prefix SUUN). A user with no row works in every unit;
/// a user with rows only in the units listed.
class SegUsuariosUNRecord : public data::Record {
public:
  explicit SegUsuariosUNRecord(const data::FileDecl& file) : Record(file) {}

  data::ShortField Id_Usuario{this, "Id_Usuario"};
  data::CStringField Id_Unid_Negocio{this, "Id_Unid_Negocio", 11};

  data::Key PorUsuario{this, "PorUsuario", {Id_Usuario, Id_Unid_Negocio}, data::Key::Primary};
};

extern const data::FileDecl SEG_USUARIOS_UN;
extern thread_local SegUsuariosUNRecord SUUN;

}  // namespace kantova::company
