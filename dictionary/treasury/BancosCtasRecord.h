#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DateField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::dictionary {

/// A bank account (BANCOS_CTAS, prefix BCTA): the company's own when Id_Cliente
/// is below 1, otherwise the account of that client.
class BancosCtasRecord : public data::Record {
 public:
  explicit BancosCtasRecord(const data::FileDecl& file) : Record(file) {}

  data::ShortField Id_Cta_Banco{this, "Id_Cta_Banco"};
  data::CStringField Cuenta_Nro{this, "Cuenta_Nro", 51};
  data::ShortField Id_Banco{this, "Id_Banco"};
  data::ByteField Activo{this, "Activo"};
  data::CStringField Id_Moneda{this, "Id_Moneda", 4};
  data::CStringField Descripcion{this, "Descripcion", 101};
  data::CStringField Id_Unid_Negocio{this, "Id_Unid_Negocio", 11};
  data::LongField Id_Cliente{this, "Id_Cliente"};
  data::ShortField Id_Bco_Cta_Tipo{this, "Id_Bco_Cta_Tipo"};
  data::DateField Fecha_Desde_D{this, "Fecha_Desde_D"};
  data::DateField Fecha_Hasta_D{this, "Fecha_Hasta_D"};
  /// Nine bytes of packed decimal: 17 digits, 15 of them before the point.
  data::DecimalField Imp_Capital{this, "Imp_Capital", 17, 2};

  data::Key PORID{this, "PORID", {Id_Cta_Banco}, data::Key::Primary};
  data::Key PORNROCUENTA{this, "PORNROCUENTA", {Cuenta_Nro, Id_Cta_Banco}};
  data::Key PORBANCO_ID{this, "PORBANCO_ID", {Id_Banco, Id_Cta_Banco}};
  data::Key PORDESCRIP{this, "PORDESCRIP", {Descripcion, Id_Cta_Banco}};
  data::Key PORCLIENTE{this, "PORCLIENTE", {Id_Cliente, Id_Cta_Banco}};
  data::Key PORUN{this, "PORUN", {Id_Unid_Negocio, Id_Cta_Banco}};
};

extern const data::FileDecl BANCOS_CTAS;
extern thread_local BancosCtasRecord BCTA;

/// The second and third definitions of the accounts (BANCOS_CTAS2, prefix
/// BCTA2; BANCOS_CTAS3, prefix BCTA3), each with a buffer of its own, so
/// that a picker over them leaves the caller's BCTA untouched.
extern const data::FileDecl BANCOS_CTAS2;
extern thread_local BancosCtasRecord BCTA2;
extern const data::FileDecl BANCOS_CTAS3;
extern thread_local BancosCtasRecord BCTA3;

}  // namespace kantova::dictionary
