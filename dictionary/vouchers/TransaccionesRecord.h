#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DateField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"
#include "platform/data/dict/TimeField.h"

namespace kantova::dictionary {

/// A transaction (TRANSACCIONES, prefix TRA): the unit every voucher
/// belongs to, with the user who started it and when. Its number is the
/// voucher's Id_Trans.
class TransaccionesRecord : public data::Record {
public:
  explicit TransaccionesRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Trans{this, "Id_Trans"};
  data::CStringField Descripcion{this, "Descripcion", 51};
  data::DateField Fecha_Mov_D{this, "Fecha_Mov_D"};
  data::TimeField Fecha_Mov_T{this, "Fecha_Mov_T"};
  data::ShortField Id_Usuario{this, "Id_Usuario"};

  data::Key PORID{this, "PORID", {Id_Trans}, data::Key::Primary};
  data::Key PORUSUARIO{this, "PORUSUARIO", {Id_Usuario, Id_Trans}};
  /// The highest number, which every new transaction reads to take the
  /// next, comes from this index rather than from a walk of the table.
  data::Key PORID_DESC{this, "PORID_DESC", {data::descending(Id_Trans)}};
};

extern const data::FileDecl TRANSACCIONES;
extern thread_local TransaccionesRecord TRA;

}  // namespace kantova::dictionary
