#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DateField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/TimeField.h"

namespace kantova::clients {

/// A due date of a client (CLIENTES_VENC, prefix CVENCI): a licence, a
/// medical certificate or an insurance that expires on `Fecha`, of one
/// due-date type. The client selector looks for clients by type and date.
class ClientesVencRecord : public data::Record {
 public:
  explicit ClientesVencRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Venc{this, "Id_Venc"};
  data::LongField Id_Cliente{this, "Id_Cliente"};
  data::CStringField Id_Tipo_Venc{this, "Id_Tipo_Venc", 11};
  data::DateField Fecha_D{this, "Fecha_D"};
  data::TimeField Fecha_T{this, "Fecha_T"};
  data::CStringField Descripcion{this, "Descripcion", 101};
  data::DecimalField Importe{this, "Importe", 15, 2};

  data::Key PORID{this, "PORID", {Id_Venc}, data::Key::Primary};
  data::Key PORCLIFECHA{this, "PORCLIFECHA", {Id_Cliente, Fecha_D, Id_Venc}};
  data::Key PORTIPOFECHA{this, "PORTIPOFECHA", {Id_Tipo_Venc, Fecha_D, Id_Venc}};
};

extern const data::FileDecl CLIENTES_VENC;
extern thread_local ClientesVencRecord CVENCI;

}  // namespace kantova::clients
