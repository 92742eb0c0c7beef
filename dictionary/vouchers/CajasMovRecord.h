/*
 * Declares the record of a cash movement, which can be reached by voucher line or by cash period
 * and date, along with its file declaration and per-thread buffer.
 */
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

/// A cash movement of a voucher (CAJAS_MOV, prefix CAJM), one per line;
/// Id_Estado_Mov_Caja mirrors the voucher's state.
class CajasMovRecord : public data::Record {
public:
  explicit CajasMovRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Trans{this, "Id_Trans"};
  data::ShortField Renglon{this, "Renglon"};
  data::LongField Id_Periodo_Caja{this, "Id_Periodo_Caja"};
  data::DateField Fecha_D{this, "Fecha_D"};
  data::TimeField Fecha_T{this, "Fecha_T"};
  data::ShortField Id_Cond_Pago{this, "Id_Cond_Pago"};
  data::CStringField Descripcion{this, "Descripcion", 101};
  data::DecimalField Importe{this, "Importe", 15, 2};
  // A copy of state held by the voucher, so code that changes the voucher's state has to update
  // this field too.
  data::ShortField Id_Estado_Mov_Caja{this, "Id_Estado_Mov_Caja"};
  data::ShortField Id_Usuario{this, "Id_Usuario"};

  data::Key PORID{this, "PORID", {Id_Trans, Renglon}, data::Key::Primary};
  // Groups the movements of a cash period by day. Fecha_T is not part of the key, so it sets no
  // order by time within a day.
  data::Key PORPERIODO{this, "PORPERIODO", {Id_Periodo_Caja, Fecha_D}};
};

extern const data::FileDecl CAJAS_MOV;
extern thread_local CajasMovRecord CAJM;

}  // namespace kantova::dictionary
