#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::company {

/// A resource inside a sector (EMPRESAS_SEDES_SEC_RECURSOS, prefix ESSR): a
/// lane of the pool, a court, a consulting room, which appointments and
/// contract prices refer to.
class EmpresasSedesSecRecursosRecord : public data::Record {
public:
  explicit EmpresasSedesSecRecursosRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Recurso{this, "Id_Recurso"};
  data::ShortField Id_Sector{this, "Id_Sector"};
  data::CStringField Descripcion{this, "Descripcion", 256};

  data::Key PorDescrip{this, "PorDescrip", {Descripcion}};
  data::Key PorId{this, "PorId", {Id_Recurso}, data::Key::Primary};
  data::Key PorSector{this, "PorSector", {Id_Sector}};
};

extern const data::FileDecl EMPRESAS_SEDES_SEC_RECURSOS;
extern thread_local EmpresasSedesSecRecursosRecord ESSR;

}  // namespace kantova::company
