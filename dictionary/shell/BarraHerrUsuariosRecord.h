#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::dictionary {

/// The quick-access toolbar's favourites (BarraHerr_Usuarios, prefix BHU):
/// one row per favourite menu item of a user in one system. `Nro_Control` is
/// the number of the host frame's menu control the favourite runs; `Pos`
/// orders a user's favourites of one system from 1.
class BarraHerrUsuariosRecord : public data::Record {
public:
  explicit BarraHerrUsuariosRecord(const data::FileDecl& file) : Record(file) {}

  data::ShortField Id_Usuario{this, "Id_Usuario"};
  data::CStringField Sistema{this, "Sistema", 31};
  data::ShortField Nro_Control{this, "Nro_Control"};
  data::ByteField Pos{this, "Pos"};
  data::CStringField Descripcion{this, "Descripcion", 51};

  /// One row per menu item of a user in a system.
  data::Key PORID{this, "PorId", {Id_Usuario, Sistema, Nro_Control}, data::Key::Primary};
  /// The order in which a user's favourites of a system are numbered.
  data::Key PORPOS{this, "PorPos", {Id_Usuario, Sistema, Pos}, data::Key::Unique};
};

extern const data::FileDecl BARRAHERR_USUARIOS;
extern thread_local BarraHerrUsuariosRecord BHU;

}  // namespace kantova::dictionary
