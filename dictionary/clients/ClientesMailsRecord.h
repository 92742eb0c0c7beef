/*
 * Holds one extra address per client and Item, apart from the Email field of the client row
 * itself.
 */
#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::clients {

/// A further e-mail address of a client (CLIENTES_MAILS, prefix CLIEMAIL).
class ClientesMailsRecord : public data::Record {
 public:
  explicit ClientesMailsRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Cliente{this, "Id_Cliente"};
  data::ShortField Item{this, "Item"};
  data::CStringField Email{this, "Email", 255};
  data::CStringField Descripcion{this, "Descripcion", 51};

  // Item tells the addresses of one client apart: client 5 may have Items 1 and 2, and client 6
  // may use Item 1 again.
  data::Key PORCLAVE{this, "PORCLAVE", {Id_Cliente, Item}, data::Key::Primary};
};

extern const data::FileDecl CLIENTES_MAILS;
extern thread_local ClientesMailsRecord CLIEMAIL;

}  // namespace kantova::clients
