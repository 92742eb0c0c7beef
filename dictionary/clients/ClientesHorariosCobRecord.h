#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/DateField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"
#include "platform/data/dict/TimeField.h"

namespace kantova::clients {

/// A time a client may be visited to collect (CLIENTES_HORARIOS_COB, prefix
/// CHC): the days of the week, the hours and the part of the month.
class ClientesHorariosCobRecord : public data::Record {
 public:
  explicit ClientesHorariosCobRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Cliente{this, "Id_Cliente"};
  data::ShortField Item{this, "Item"};
  data::ByteField Id_Mes_Tramo{this, "Id_Mes_Tramo"};
  data::ByteField Lunes{this, "Lunes"};
  data::ByteField Martes{this, "Martes"};
  data::ByteField Miercoles{this, "Miercoles"};
  data::ByteField Jueves{this, "Jueves"};
  data::ByteField Viernes{this, "Viernes"};
  data::ByteField Sabado{this, "Sabado"};
  data::ByteField Domingo{this, "Domingo"};
  data::DateField Desde_D{this, "Desde_D"};
  data::TimeField Desde_T{this, "Desde_T"};
  data::DateField Hasta_D{this, "Hasta_D"};
  data::TimeField Hasta_T{this, "Hasta_T"};

  data::Key PORCLI{this, "PORCLI", {Id_Cliente, Item}, data::Key::Primary};
};

extern const data::FileDecl CLIENTES_HORARIOS_COB;
extern thread_local ClientesHorariosCobRecord CHC;

}  // namespace kantova::clients
