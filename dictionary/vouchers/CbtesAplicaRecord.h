#pragma once

#include "platform/data/dict/DateField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"
#include "platform/data/dict/TimeField.h"

namespace kantova::dictionary {

/// An application (CBTES_APLICA, prefix CBTA): item Item of the settled
/// voucher Id_Trans paid by item Item_D of the settling voucher Id_Trans_D,
/// with the applied quantity and amount. Two vouchers may share several rows.
class CbtesAplicaRecord : public data::Record {
public:
  explicit CbtesAplicaRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Trans{this, "Id_Trans"};
  data::ShortField Item{this, "Item"};
  data::LongField Id_Trans_D{this, "Id_Trans_D"};
  data::ShortField Item_D{this, "Item_D"};
  data::DecimalField Cantidad{this, "Cantidad", 15, 2};
  data::DecimalField Importe{this, "Importe", 15, 2};
  data::DateField Fecha_D{this, "Fecha_D"};
  data::TimeField Fecha_T{this, "Fecha_T"};

  data::Key PORCLAVE_ORIGEN{this, "PORCLAVE_ORIGEN", {Id_Trans, Item, Id_Trans_D, Item_D}, data::Key::Primary};
  data::Key PORCLAVE_DESTINO{this, "PORCLAVE_DESTINO", {Id_Trans_D, Item_D, Id_Trans, Item}};

  /// The rows arriving at one settling voucher in the primary key's order:
  /// a list of those rows reads them through this index instead of walking
  /// the whole primary key.
  data::Key PORDESTINO_ORIGEN{this, "PORDESTINO_ORIGEN", {Id_Trans_D, Id_Trans, Item, Item_D}};
};

extern const data::FileDecl CBTES_APLICA;
extern thread_local CbtesAplicaRecord CBTA;

}  // namespace kantova::dictionary
