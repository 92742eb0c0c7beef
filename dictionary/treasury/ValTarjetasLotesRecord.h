#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DateField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"

namespace kantova::dictionary {

/// A batch of card debits sent to a card company (VAL_TARJETAS_LOTES, prefix
/// TARL): the card it goes to and the day it was made.
class ValTarjetasLotesRecord : public data::Record {
 public:
  explicit ValTarjetasLotesRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Tar_Lote{this, "Id_Tar_Lote"};
  data::CStringField Id_Tarjeta{this, "Id_Tarjeta", 11};
  data::DateField Fecha_D{this, "Fecha_D"};
  data::CStringField Descripcion{this, "Descripcion", 51};

  data::Key PORID{this, "PORID", {Id_Tar_Lote}, data::Key::Primary};
  data::Key PORTARJETA{this, "PORTARJETA", {Id_Tarjeta, Id_Tar_Lote}};
};

extern const data::FileDecl VAL_TARJETAS_LOTES;
extern thread_local ValTarjetasLotesRecord TARL;

}  // namespace kantova::dictionary
