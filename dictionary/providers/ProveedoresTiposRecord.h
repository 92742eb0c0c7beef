#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::pickers {

/// A kind of provider (PROVEEDORES_TIPOS, prefix PROTIP): goods, services,
/// carriers... The carrier picker lists the providers of the one type that
/// the parameter "Transporte_Id" names.
class ProveedoresTiposRecord : public data::Record {
public:
  explicit ProveedoresTiposRecord(const data::FileDecl& file) : Record(file) {}

  data::ShortField ID_TIPO_PRO{this, "ID_TIPO_PRO"};
  data::CStringField DESCRIPCION{this, "DESCRIPCION", 51};

  data::Key PORID{this, "PORID", {ID_TIPO_PRO}, data::Key::Primary};
  data::Key PORDESCRIP{this, "PORDESCRIP", {DESCRIPCION}};
};

extern const data::FileDecl PROVEEDORES_TIPOS;
extern thread_local ProveedoresTiposRecord PROTIP;

}  // namespace kantova::pickers
