#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DateField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"
#include "platform/data/dict/StringField.h"

namespace kantova::pickers {

/// An employee of the company (EMPLEADOS, prefix EMP): teachers are the
/// employees of the types an installation counts as teachers. Each employee
/// belongs to a branch (EMPRESAS_SUC), is in a state (EMPLEADOS_ESTADOS) and
/// states the kind of the document whose number is given (DOCUMENTOS_TIPOS).
class EmpleadosRecord : public data::Record {
public:
  explicit EmpleadosRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField ID_EMPLEADO{this, "ID_EMPLEADO"};
  data::CStringField APELLIDO_NOMBRE{this, "APELLIDO_NOMBRE", 101};
  /// The labour identification number: eleven digits.
  data::DecimalField CUIL{this, "CUIL", 13, 0};
  data::DateField FECHA_NACIMIENTO{this, "FECHA_NACIMIENTO"};
  data::StringField ID_TIPO_DOC{this, "ID_TIPO_DOC", 3};
  data::DecimalField DOCUMENTO_NRO{this, "DOCUMENTO_NRO", 11, 0};
  data::ShortField ID_SUCURSAL{this, "ID_SUCURSAL"};
  data::ShortField ID_EST_EMPLEADO{this, "ID_EST_EMPLEADO"};
  data::ShortField ID_TIPO_EMPLEADO{this, "ID_TIPO_EMPLEADO"};

  data::Key PORID{this, "PORID", {ID_EMPLEADO}, data::Key::Primary};
  data::Key PORAPELLIDO_NOM{this, "PORAPELLIDO_NOM", {APELLIDO_NOMBRE}};
  data::Key PORSUC_ID{this, "PORSUC_ID", {ID_SUCURSAL, ID_EMPLEADO}};
};

extern const data::FileDecl EMPLEADOS;
extern thread_local EmpleadosRecord EMP;

}  // namespace kantova::pickers
