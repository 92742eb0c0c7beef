#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::data {

/// The sellers a user works for (VENDEDORES_USUARIOS, prefix VENUSU). When
/// the installation restricts clients by seller, a user with rows here sees
/// only the clients of these sellers.
class VendedoresUsuariosRecord : public Record {
 public:
  explicit VendedoresUsuariosRecord(const FileDecl& file) : Record(file) {}

  ShortField Id_Usuario{this, "Id_Usuario"};
  CStringField Id_Vendedor{this, "Id_Vendedor", 11};

  Key PORUSUVEN{this, "PORUSUVEN", {Id_Usuario, Id_Vendedor}, Key::Primary};
  Key PORVENUSU{this, "PORVENUSU", {Id_Vendedor, Id_Usuario}};
};

extern const FileDecl VENDEDORES_USUARIOS;
extern thread_local VendedoresUsuariosRecord VENUSU;

}  // namespace kantova::data
