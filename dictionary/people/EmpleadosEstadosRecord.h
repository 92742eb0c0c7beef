/*
 * Lays out an employee state as a short number and a description, with one key on each. The number
 * is the primary key, and an employee record refers to it through its own field of the same name.
 */
#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::pickers {

/// A state an employee can be in ("Activo", "Licencia"...)
/// (EMPLEADOS_ESTADOS, prefix EEST).
class EmpleadosEstadosRecord : public data::Record {
public:
  explicit EmpleadosEstadosRecord(const data::FileDecl& file) : Record(file) {}

  data::ShortField ID_EST_EMPLEADO{this, "ID_EST_EMPLEADO"};
  data::CStringField DESCRIPCION{this, "DESCRIPCION", 51};

  data::Key PORID{this, "PORID", {ID_EST_EMPLEADO}, data::Key::Primary};
  data::Key PORDESCRIP{this, "PORDESCRIP", {DESCRIPCION}};
};

extern const data::FileDecl EMPLEADOS_ESTADOS;
extern thread_local EmpleadosEstadosRecord EEST;

}  // namespace kantova::pickers
