#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DateField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"
#include "platform/data/dict/TimeField.h"

namespace kantova::dictionary {

/// An instalment of a voucher in a client's current account
/// (CLIENTES_CTACTE, prefix CLICTA): one row per voucher and instalment,
/// Importe signed by the voucher type, Saldo what remains to settle, and the
/// voucher's state mirrored in Id_Estado_Cbte.
class ClientesCtaCteRecord : public data::Record {
public:
  explicit ClientesCtaCteRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Trans{this, "Id_Trans"};
  data::ShortField Nro_Cuota{this, "Nro_Cuota"};
  data::LongField Id_Cliente{this, "Id_Cliente"};
  data::DateField Fecha_D{this, "Fecha_D"};
  data::TimeField Fecha_T{this, "Fecha_T"};
  data::DateField Fecha_Vence_D{this, "Fecha_Vence_D"};
  data::TimeField Fecha_Vence_T{this, "Fecha_Vence_T"};
  data::CStringField Descripcion{this, "Descripcion", 101};
  data::DecimalField Importe{this, "Importe", 13, 2};
  data::DecimalField Saldo{this, "Saldo", 13, 2};
  data::ShortField Id_Estado_Cbte{this, "Id_Estado_Cbte"};
  data::CStringField Id_Moneda{this, "Id_Moneda", 5};
  data::CStringField Observacion{this, "Observacion", 201};
  data::LongField Id_Trans_Origen{this, "Id_Trans_Origen"};
  data::ShortField Nro_Cuota_Origen{this, "Nro_Cuota_Origen"};
  data::LongField Nro_FacCre{this, "Nro_FacCre"};

  data::Key PORTRANSCUOTA{this, "PORTRANSCUOTA", {Id_Trans, Nro_Cuota}, data::Key::Primary};
  data::Key PORCLIENTE{this, "PORCLIENTE", {Id_Cliente, Fecha_D}};
};

extern const data::FileDecl CLIENTES_CTACTE;
extern thread_local ClientesCtaCteRecord CLICTA;

}  // namespace kantova::dictionary
