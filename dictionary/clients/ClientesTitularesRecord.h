#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DateField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"
#include "platform/data/dict/TimeField.h"

namespace kantova::clients {

/// A holder of a client (CLIENTES_TITULARES, prefix CTIT): a client that
/// owns or may use a boat client. Both numbers are clients, so neither can be
/// deleted while the row stands. A boat's rows are numbered by `Item`, from
/// 0; one client may hold the same boat under several rows.
class ClientesTitularesRecord : public data::Record {
 public:
  explicit ClientesTitularesRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Cliente{this, "Id_Cliente"};
  data::LongField Id_Cliente_Tit{this, "Id_Cliente_Tit"};

  // The holding itself: its row number within the boat, its kind ("P" owner,
  // "A" authorised), the active flag with the dates it was registered and
  // removed, the share in percent, the user who saved it, and notes.
  data::ShortField Item{this, "Item"};
  data::CStringField Tipo{this, "Tipo", 2};
  data::ByteField Activo{this, "Activo"};
  data::DecimalField Porc{this, "Porc", 7, 2};
  data::DateField Fecha_Alta_D{this, "Fecha_Alta_D"};
  data::TimeField Fecha_Alta_T{this, "Fecha_Alta_T"};
  data::DateField Fecha_Baja_D{this, "Fecha_Baja_D"};
  data::TimeField Fecha_Baja_T{this, "Fecha_Baja_T"};
  data::LongField Id_Usuario{this, "Id_Usuario"};
  data::CStringField Observacion{this, "Observacion", 5001};

  data::Key PORID{this, "PORID", {Id_Cliente, Item}, data::Key::Primary};
  data::Key PORTITULAR{this, "PORTITULAR", {Id_Cliente_Tit, Id_Cliente}};
};

extern const data::FileDecl CLIENTES_TITULARES;
extern thread_local ClientesTitularesRecord CTIT;

}  // namespace kantova::clients
