#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"

namespace kantova::data {

/// A seller or collector (VENDEDORES, prefix VEN; second and third
/// definitions VENDEDORES2 and VENDEDORES3, VEN2 and VEN3, so that a caller
/// can hold up to three people at once).
class VendedoresRecord : public Record {
public:
  explicit VendedoresRecord(const FileDecl& file) : Record(file) {}

  CStringField ID_VENDEDOR{this, "ID_VENDEDOR", 11};
  CStringField DESCRIPCION{this, "DESCRIPCION", 101};
  ByteField ACTIVO{this, "ACTIVO"};

  Key PORVENDEDOR{this, "PORVENDEDOR", {ID_VENDEDOR}, Key::Primary};
  Key PORDESCRIP_VEN{this, "PORDESCRIP_VEN", {DESCRIPCION}};
};

extern const FileDecl VENDEDORES;
extern const FileDecl VENDEDORES2;
extern const FileDecl VENDEDORES3;
extern thread_local VendedoresRecord VEN;
extern thread_local VendedoresRecord VEN2;
extern thread_local VendedoresRecord VEN3;

}  // namespace kantova::data
