#pragma once

#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::dictionary {

/// A movement of a value (cheque, card coupon) (VALORES_MOV, prefix VALM); Renglon_Nro_Caja is the cash line of voucher Id_Trans it came in with, NULL once unlinked.
class ValoresMovRecord : public data::Record {
public:
  explicit ValoresMovRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Valor_Mov{this, "Id_Valor_Mov"};
  data::LongField Id_Trans{this, "Id_Trans"};
  data::ShortField Renglon_Nro_Caja{this, "Renglon_Nro_Caja"};
  data::DecimalField Importe{this, "Importe", 15, 2};

  data::Key PORID{this, "PORID", {Id_Valor_Mov}, data::Key::Primary};
  data::Key PORTRANS{this, "PORTRANS", {Id_Trans}};
};

extern const data::FileDecl VALORES_MOV;
extern thread_local ValoresMovRecord VALM;

}  // namespace kantova::dictionary
