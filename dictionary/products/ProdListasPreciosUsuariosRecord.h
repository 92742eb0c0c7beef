#pragma once

#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::dictionary {

/// A user named for a price list (PROD_LISTAS_PRECIOS_USUARIOS, prefix
/// PROLPU): the only users of a list whose Flag_Permitir_Usu is 1, the users
/// shut out of one whose flag is 0.
class ProdListasPreciosUsuariosRecord : public data::Record {
public:
  explicit ProdListasPreciosUsuariosRecord(const data::FileDecl& file) : Record(file) {}

  data::ShortField Id_Lista_Precio{this, "Id_Lista_Precio"};
  data::ShortField Id_Usuario{this, "Id_Usuario"};

  data::Key PORLISTAUSUARIO{this, "PORLISTAUSUARIO", {Id_Lista_Precio, Id_Usuario}, data::Key::Primary};
};

extern const data::FileDecl PROD_LISTAS_PRECIOS_USUARIOS;
extern thread_local ProdListasPreciosUsuariosRecord PROLPU;

}  // namespace kantova::dictionary
