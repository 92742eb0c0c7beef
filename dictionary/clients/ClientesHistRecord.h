#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DateField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"
#include "platform/data/dict/TimeField.h"

namespace kantova::clients {

/// One change of a client's history (CLIENTES_HIST, prefix CLIH): what the
/// client's type, codes, dates and debit card were at that moment and who
/// changed it. The rows come from outside the client form.
class ClientesHistRecord : public data::Record {
 public:
  explicit ClientesHistRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Cliente{this, "Id_Cliente"};
  data::ShortField Item{this, "Item"};
  data::DateField Fecha_D{this, "Fecha_D"};
  data::TimeField Fecha_T{this, "Fecha_T"};
  data::ShortField Id_Tipo_Cli{this, "Id_Tipo_Cli"};
  data::CStringField Id_Cliente_Externo{this, "Id_Cliente_Externo", 15};
  data::CStringField Id_Cobrador{this, "Id_Cobrador", 11};
  data::DateField Fecha_Alta_D{this, "Fecha_Alta_D"};
  data::ShortField Id_Motivo_Est{this, "Id_Motivo_Est"};
  data::DateField Fecha_Baja_D{this, "Fecha_Baja_D"};
  data::LongField Id_Cliente_Ref{this, "Id_Cliente_Ref"};
  data::CStringField Id_Tarjeta{this, "Id_Tarjeta", 11};
  data::CStringField Tar_Nro{this, "Tar_Nro", 26};
  data::DateField Tar_Fecha_Alta_D{this, "Tar_Fecha_Alta_D"};
  data::DateField Tar_Fecha_Baja_D{this, "Tar_Fecha_Baja_D"};
  data::ShortField Id_Usuario{this, "Id_Usuario"};
  /// The contract the change came from, if any; its rows go when the
  /// contract is deleted.
  data::LongField Id_Contrato{this, "Id_Contrato"};

  data::Key PORCLIFECHA{this, "PORCLIFECHA", {Id_Cliente, Fecha_D, Item}};
  data::Key PORCLIITEM{this, "PORCLIITEM", {Id_Cliente, Item}, data::Key::Primary};
};

extern const data::FileDecl CLIENTES_HIST;
extern thread_local ClientesHistRecord CLIH;

}  // namespace kantova::clients
