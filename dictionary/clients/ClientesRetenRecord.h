#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"

namespace kantova::clients {

/// A withholding or perception a client is subject to (CLIENTES_RETEN, prefix
/// CLIRET), with its percentage and coefficient.
class ClientesRetenRecord : public data::Record {
 public:
  explicit ClientesRetenRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Cliente{this, "Id_Cliente"};
  data::CStringField Id_Tipo_Reten{this, "Id_Tipo_Reten", 11};
  data::DecimalField Porc{this, "Porc", 7, 4};
  data::DecimalField Coef{this, "Coef", 11, 5};

  data::Key PORCLI_RETEN{this, "PORCLI_RETEN", {Id_Cliente, Id_Tipo_Reten}, data::Key::Primary};
};

extern const data::FileDecl CLIENTES_RETEN;
extern thread_local ClientesRetenRecord CLIRET;

}  // namespace kantova::clients
