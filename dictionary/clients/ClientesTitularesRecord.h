#pragma once

#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"

namespace kantova::clients {

/// A holder a client is listed under (CLIENTES_TITULARES, prefix CLITIT).
/// Both numbers are clients, so neither can be deleted while the row stands.
class ClientesTitularesRecord : public data::Record {
 public:
  explicit ClientesTitularesRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Cliente{this, "Id_Cliente"};
  data::LongField Id_Cliente_Tit{this, "Id_Cliente_Tit"};

  data::Key PORID{this, "PORID", {Id_Cliente, Id_Cliente_Tit}, data::Key::Primary};
  data::Key PORTITULAR{this, "PORTITULAR", {Id_Cliente_Tit, Id_Cliente}};
};

extern const data::FileDecl CLIENTES_TITULARES;
extern thread_local ClientesTitularesRecord CLITIT;

}  // namespace kantova::clients
