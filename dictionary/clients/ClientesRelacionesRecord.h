#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::clients {

/// A relation or kinship between a client and its holder
/// (CLIENTES_RELACIONES, prefix CREL; second definition CLIENTES_RELACIONES2).
class ClientesRelacionesRecord : public data::Record {
 public:
  explicit ClientesRelacionesRecord(const data::FileDecl& file) : Record(file) {}

  data::ShortField ID_CLI_RELAC{this, "ID_CLI_RELAC"};
  data::CStringField DESCRIPCION{this, "DESCRIPCION", 51};

  data::Key PORID{this, "PORID", {ID_CLI_RELAC}, data::Key::Primary};
  data::Key PORDESCRIP{this, "PORDESCRIP", {DESCRIPCION}};
};

extern const data::FileDecl CLIENTES_RELACIONES;
extern const data::FileDecl CLIENTES_RELACIONES2;
extern thread_local ClientesRelacionesRecord CREL;
extern thread_local ClientesRelacionesRecord CREL2;

}  // namespace kantova::clients
