#pragma once

#include "platform/data/dict/BlobField.h"
#include "platform/data/dict/DateField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"
#include "platform/data/dict/TimeField.h"

namespace kantova::clients {

/// A client's photo kept in the database (CLIENTES_FOTOS, prefix CLIFOT).
class ClientesFotosRecord : public data::Record {
 public:
  explicit ClientesFotosRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Cliente{this, "Id_Cliente"};
  data::BlobField Foto{this, "Foto"};
  data::DateField Fecha_D{this, "Fecha_D"};
  data::TimeField Fecha_T{this, "Fecha_T"};

  /// The photo's number: a client may keep several, the photo window works
  /// on number 1.
  data::ShortField Nro{this, "Nro"};

  data::Key PORID{this, "PORID", {Id_Cliente, Nro}, data::Key::Primary};
};

extern const data::FileDecl CLIENTES_FOTOS;
extern thread_local ClientesFotosRecord CLIFOT;

}  // namespace kantova::clients
