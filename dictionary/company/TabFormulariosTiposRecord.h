#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/MemoField.h"
#include "platform/data/dict/Record.h"

namespace kantova::company {

/// A type of printable form (TAB_FORMULARIOS_TIPOS, prefix FORT; second
/// definition TAB_FORMULARIOS_TIPOS2, prefix FORT2), with the kinds of record
/// it prints for: clients, providers, products; and, for clients, its three
/// rich-text templates (header, detail, footer) and whether the header shows
/// the client's photo.
class TabFormulariosTiposRecord : public data::Record {
public:
  explicit TabFormulariosTiposRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField ID_FORM{this, "ID_FORM", 11};
  data::CStringField DESCRIPCION{this, "DESCRIPCION", 101};
  data::ByteField FLAG_CLIENTES{this, "FLAG_CLIENTES"};
  data::ByteField FLAG_PROVEEDORES{this, "FLAG_PROVEEDORES"};
  data::ByteField FLAG_PRODUCTOS{this, "FLAG_PRODUCTOS"};

  // The printout of a client form: the photo flag and the templates, each a
  // text of up to 1,048,575 characters.
  data::ByteField FLAG_FOTO{this, "FLAG_FOTO"};
  data::MemoField CABECERA{this, "CABECERA", 1048575};
  data::MemoField DETALLE{this, "DETALLE", 1048575};
  data::MemoField PIE{this, "PIE", 1048575};

  data::Key PORID{this, "PORID", {ID_FORM}, data::Key::Primary};
  data::Key PORDESC{this, "PORDESC", {DESCRIPCION}};
};

extern const data::FileDecl TAB_FORMULARIOS_TIPOS;
extern const data::FileDecl TAB_FORMULARIOS_TIPOS2;
extern thread_local TabFormulariosTiposRecord FORT;
extern thread_local TabFormulariosTiposRecord FORT2;

}  // namespace kantova::company
