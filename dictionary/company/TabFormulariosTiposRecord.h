#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"

namespace kantova::company {

/// A type of printable form (TAB_FORMULARIOS_TIPOS, prefix FORT), with the
/// kinds of record it prints for: clients, providers, products.
class TabFormulariosTiposRecord : public data::Record {
public:
  explicit TabFormulariosTiposRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField ID_FORM{this, "ID_FORM", 11};
  data::CStringField DESCRIPCION{this, "DESCRIPCION", 101};
  data::ByteField FLAG_CLIENTES{this, "FLAG_CLIENTES"};
  data::ByteField FLAG_PROVEEDORES{this, "FLAG_PROVEEDORES"};
  data::ByteField FLAG_PRODUCTOS{this, "FLAG_PRODUCTOS"};

  data::Key PORID{this, "PORID", {ID_FORM}, data::Key::Primary};
  data::Key PORDESC{this, "PORDESC", {DESCRIPCION}};
};

extern const data::FileDecl TAB_FORMULARIOS_TIPOS;
extern thread_local TabFormulariosTiposRecord FORT;

}  // namespace kantova::company
