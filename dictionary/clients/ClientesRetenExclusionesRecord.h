/*
 * Declares the row layout, file declaration and per-thread buffer for withholding exemption
 * periods, looked up by client, withholding type and start date.
 */
#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DateField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/MemoField.h"
#include "platform/data/dict/Record.h"

namespace kantova::clients {

/// A period in which a client is exempt from a withholding type
/// (CLIENTES_RETEN_EXCLUSIONES, prefix CRE).
class ClientesRetenExclusionesRecord : public data::Record {
 public:
  explicit ClientesRetenExclusionesRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Cliente{this, "Id_Cliente"};
  data::CStringField Id_Tipo_Reten{this, "Id_Tipo_Reten", 11};
  data::DateField Fecha_Desde_D{this, "Fecha_Desde_D"};
  data::DateField Fecha_Hasta_D{this, "Fecha_Hasta_D"};
  data::MemoField Nota{this, "Nota", 10000};

  // The start date is part of the primary key, so a client can have several periods of one type
  // but not two starting the same day. The key does not stop periods from overlapping, since
  // `Fecha_Hasta_D` is outside it.
  data::Key PORCLI_RETEN{
      this, "PORCLI_RETEN", {Id_Cliente, Id_Tipo_Reten, Fecha_Desde_D}, data::Key::Primary};
};

extern const data::FileDecl CLIENTES_RETEN_EXCLUSIONES;
extern thread_local ClientesRetenExclusionesRecord CRE;

}  // namespace kantova::clients
