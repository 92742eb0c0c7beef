#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DateField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/TimeField.h"

namespace kantova::dictionary {

/// The passages through the access-control points (CD_ES, prefix CDES): who
/// passed (Id_Cliente, with the card read), where (controller and access
/// point), when (fecha, one TIMESTAMP column of the "_D"/"_T" pair), which
/// way (Tipo) and with what result. The access-control system writes them;
/// this library only reads them.
class CdEsRecord : public data::Record {
public:
  explicit CdEsRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_es{this, "Id_es"};
  data::CStringField Tipo{this, "Tipo", 21};
  data::CStringField Origen{this, "Origen", 21};
  data::CStringField id_tarjeta{this, "id_tarjeta", 21};
  data::DateField fecha_D{this, "fecha_D"};
  data::TimeField fecha_T{this, "fecha_T"};
  data::CStringField resultado{this, "resultado", 2};
  data::LongField id_controlador{this, "id_controlador"};
  data::LongField id_acceso{this, "id_acceso"};
  data::CStringField observacion{this, "observacion", 8001};
  data::LongField Id_Cliente{this, "Id_Cliente"};

  data::Key PORID{this, "PORID", {Id_es}, data::Key::Primary};
  /// One client's passages between two moments.
  data::Key PORCLIENTE{this, "PORCLIENTE", {Id_Cliente, fecha_D, Id_es}};
};

extern const data::FileDecl CD_ES;
extern thread_local CdEsRecord CDES;

}  // namespace kantova::dictionary
