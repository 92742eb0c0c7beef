#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"

namespace kantova::company {

/// A business unit of the company (EMPRESAS_UNID_NEGOCIOS, prefix UN; second
/// definition EMPRESAS_UNID_NEGOCIO2, prefix UN2, for readers that must leave
/// the UN buffer alone).
class EmpresasUnidNegociosRecord : public data::Record {
public:
  explicit EmpresasUnidNegociosRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField Id_Unid_Negocio{this, "Id_Unid_Negocio", 11};
  data::CStringField Descripcion{this, "Descripcion", 66};
  /// Further unit codes that filters by unit take in beside this one, each
  /// in single quotes and separated by commas ("'02','03'").
  data::CStringField Id_Unid_Negocio_Inc{this, "Id_Unid_Negocio_Inc", 501};

  data::Key PorDescrip{this, "PorDescrip", {Descripcion}};
  data::Key PorId{this, "PorId", {Id_Unid_Negocio}, data::Key::Primary};
};

extern const data::FileDecl EMPRESAS_UNID_NEGOCIOS;
extern thread_local EmpresasUnidNegociosRecord UN;
extern const data::FileDecl EMPRESAS_UNID_NEGOCIO2;
extern thread_local EmpresasUnidNegociosRecord UN2;

}  // namespace kantova::company
