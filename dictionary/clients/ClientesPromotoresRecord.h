#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"

namespace kantova::clients {

/// A client promoter or promotion (CLIENTES_PROMOTORES, prefix CLIPR); its
/// code is text.
class ClientesPromotoresRecord : public data::Record {
 public:
  explicit ClientesPromotoresRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField Id_Promotor{this, "Id_Promotor", 11};
  data::CStringField Descripcion{this, "Descripcion", 51};

  data::Key PORID{this, "PORID", {Id_Promotor}, data::Key::Primary};
  data::Key PORDES{this, "PORDES", {Descripcion}};
};

extern const data::FileDecl CLIENTES_PROMOTORES;
extern thread_local ClientesPromotoresRecord CLIPR;

}  // namespace kantova::clients
