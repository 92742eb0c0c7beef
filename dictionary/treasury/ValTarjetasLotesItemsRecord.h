#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"

namespace kantova::dictionary {

/// One item of a card batch (VAL_TARJETAS_LOTES_ITEMS, prefix TARLI): the
/// client's voucher it carries, the amount sent, and the one-letter state the
/// card company answered with its description.
class ValTarjetasLotesItemsRecord : public data::Record {
 public:
  explicit ValTarjetasLotesItemsRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Tar_Lote{this, "Id_Tar_Lote"};
  data::LongField Item{this, "Item"};
  data::LongField Id_Cliente{this, "Id_Cliente"};
  data::LongField Id_Trans{this, "Id_Trans"};
  data::DecimalField Importe{this, "Importe", 21, 2};
  data::CStringField Estado{this, "Estado", 2};
  data::CStringField Descripcion{this, "Descripcion", 51};

  data::Key PORID{this, "PORID", {Id_Tar_Lote, Item}, data::Key::Primary};
  data::Key PORCLIITEM{this, "PORCLIITEM", {Id_Cliente, Item, Id_Tar_Lote}};
};

extern const data::FileDecl VAL_TARJETAS_LOTES_ITEMS;
extern thread_local ValTarjetasLotesItemsRecord TARLI;

}  // namespace kantova::dictionary
