#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"

namespace kantova::dictionary {

/// The users of a product family (table Prod_Familias_Usuarios, prefix
/// PFUSU): a family with rows is sold only by the users it lists with
/// Flag_Ventas set; a family without rows by everyone.
class ProdFamiliasUsuariosRecord : public data::Record {
public:
  explicit ProdFamiliasUsuariosRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Familia{this, "Id_Familia"};
  data::LongField Id_Usuario{this, "Id_Usuario"};
  data::ByteField Flag_Ventas{this, "Flag_Ventas"};

  data::Key PORID{this, "PORID", {Id_Familia, Id_Usuario}, data::Key::Primary};
};

extern const data::FileDecl PROD_FAMILIAS_USUARIOS;
extern thread_local ProdFamiliasUsuariosRecord PFUSU;

}  // namespace kantova::dictionary
