#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"

namespace kantova::dictionary {

/// The voucher types a user may use (CBTES_TIPOS_USUARIOS, prefix CBTTU). A
/// user without rows may use every type; a user with rows only those listed.
class CbtesTiposUsuariosRecord : public data::Record {
public:
  explicit CbtesTiposUsuariosRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Usuario{this, "Id_Usuario"};
  data::CStringField Id_Tipo_Cbte{this, "Id_Tipo_Cbte", 5};

  data::Key PORID{this, "PORID", {Id_Usuario, Id_Tipo_Cbte}, data::Key::Primary};
  data::Key PORTIPO{this, "PORTIPO", {Id_Tipo_Cbte}};
};

extern const data::FileDecl CBTES_TIPOS_USUARIOS;
extern thread_local CbtesTiposUsuariosRecord CBTTU;

}  // namespace kantova::dictionary
