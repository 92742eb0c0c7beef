/*
 * Declares the record of a bank account movement, which ties a line of a voucher to the account it
 * moves, along with its file declaration and per-thread buffer.
 */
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

/// A bank account movement of a voucher (BANCOS_CTAS_MOV, prefix BCTAM).
class BancosCtasMovRecord : public data::Record {
public:
  explicit BancosCtasMovRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Trans{this, "Id_Trans"};
  data::ShortField Renglon{this, "Renglon"};
  data::LongField Id_Cta_Banco{this, "Id_Cta_Banco"};
  data::DateField Fecha_D{this, "Fecha_D"};
  data::TimeField Fecha_T{this, "Fecha_T"};
  data::DecimalField Importe{this, "Importe", 15, 2};

  // Renglon tells apart the movements of one voucher: (30, 1) and (30, 2) would be two lines of
  // transaction 30. Keys stand after the fields because members are initialised in declaration
  // order.
  data::Key PORID{this, "PORID", {Id_Trans, Renglon}, data::Key::Primary};
};

extern const data::FileDecl BANCOS_CTAS_MOV;
extern thread_local BancosCtasMovRecord BCTAM;

}  // namespace kantova::dictionary
