/*
 * Describes one fingerprint row per client and Nro, and declares the shared table declaration
 * together with a buffer for each thread.
 */
#pragma once

#include "platform/data/dict/BlobField.h"
#include "platform/data/dict/DateField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"
#include "platform/data/dict/TimeField.h"

namespace kantova::clients {

/// A fingerprint of a client (CLIENTES_HD, prefix CLIHD), by finger number.
class ClientesHdRecord : public data::Record {
 public:
  explicit ClientesHdRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Cliente{this, "Id_Cliente"};
  data::ShortField Nro{this, "Nro"};
  data::BlobField Huella{this, "Huella"};
  data::DateField Fecha_D{this, "Fecha_D"};
  data::TimeField Fecha_T{this, "Fecha_T"};

  // Primary key: client 12 may hold Nro 1 and Nro 2 but not two rows with Nro 1, and the rows of
  // one client lie together.
  data::Key PORID{this, "PORID", {Id_Cliente, Nro}, data::Key::Primary};
};

extern const data::FileDecl CLIENTES_HD;
extern thread_local ClientesHdRecord CLIHD;

}  // namespace kantova::clients
