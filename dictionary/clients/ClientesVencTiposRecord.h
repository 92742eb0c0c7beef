#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"

namespace kantova::clients {

/// A due-date type (CLIENTES_VENC_TIPOS, prefix CVT). A row with an empty
/// code comes from older data and is never offered.
class ClientesVencTiposRecord : public data::Record {
 public:
  explicit ClientesVencTiposRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField ID_TIPO_VENC{this, "ID_TIPO_VENC", 11};
  data::CStringField DESCRIPCION{this, "DESCRIPCION", 101};

  data::Key PORID{this, "PORID", {ID_TIPO_VENC}, data::Key::Primary};
  data::Key PORDESCRIP{this, "PORDESCRIP", {DESCRIPCION}};
};

extern const data::FileDecl CLIENTES_VENC_TIPOS;
extern thread_local ClientesVencTiposRecord CVT;

}  // namespace kantova::clients
