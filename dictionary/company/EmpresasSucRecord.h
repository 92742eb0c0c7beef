#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::company {

/// A branch of the company that is also a point of sale (EMPRESAS_SUC,
/// prefix SUC). Branch 0 is not a real branch: lists of branches to choose
/// from leave it out. Each branch belongs to one business unit.
class EmpresasSucRecord : public data::Record {
public:
  explicit EmpresasSucRecord(const data::FileDecl& file) : Record(file) {}

  data::ShortField Id_Sucursal{this, "Id_Sucursal"};
  /// The branch or point-of-sale number printed on vouchers.
  data::LongField Sucursal_Nro{this, "Sucursal_Nro"};
  data::CStringField Descripcion{this, "Descripcion", 51};
  data::CStringField Domicilio{this, "Domicilio", 31};
  data::LongField Domicilio_Nro{this, "Domicilio_Nro"};
  data::CStringField Cod_Postal{this, "Cod_Postal", 21};
  data::CStringField Id_Pais{this, "Id_Pais", 4};
  data::CStringField Id_Provincia{this, "Id_Provincia", 4};
  data::LongField Id_Localidad{this, "Id_Localidad"};
  /// 1 = active.
  data::ByteField Activo{this, "Activo"};
  /// Whether the branch prints its vouchers on a fiscal printer.
  data::ByteField Flag_Imp_Fiscal{this, "Flag_Imp_Fiscal"};
  data::CStringField Id_Unid_Negocio{this, "Id_Unid_Negocio", 11};
  /// The branch's depot: a physical depot (DEP_FISICOS) and one of its
  /// locations (DEP_LOGICOS), whose stock the product pickers show.
  data::CStringField Id_Deposito_Fisico{this, "Id_Deposito_Fisico", 4};
  data::CStringField Id_Deposito_Log{this, "Id_Deposito_Log", 4};

  data::Key PorDescrip{this, "PorDescrip", {Descripcion}};
  data::Key PorNro_Suc{this, "PorNro_Suc", {Sucursal_Nro}};
  data::Key PorId{this, "PorId", {Id_Sucursal}, data::Key::Primary};
};

extern const data::FileDecl EMPRESAS_SUC;
extern thread_local EmpresasSucRecord SUC;

}  // namespace kantova::company
