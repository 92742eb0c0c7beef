/*
 * Declares the row layout, file declaration and per-thread buffer that pair a client with a
 * seller.
 */
#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"

namespace kantova::clients {

/// A seller assigned to a client (CLIENTES_VEND, prefix CLIV).
class ClientesVendRecord : public data::Record {
 public:
  explicit ClientesVendRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Cliente{this, "Id_Cliente"};
  data::CStringField Id_Vendedor{this, "Id_Vendedor", 11};

  // Both fields form the primary key, so a client can have several sellers but the same seller
  // only once.
  data::Key PORID{this, "PORID", {Id_Cliente, Id_Vendedor}, data::Key::Primary};
};

extern const data::FileDecl CLIENTES_VEND;
extern thread_local ClientesVendRecord CLIV;

}  // namespace kantova::clients
