/*
 * Lays out the products and quantities that make up a voucher item, one row per component, and
 * announces the declaration and per-thread buffer.
 */
#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::dictionary {

/// A component of a voucher item (CBTES_ITEMS_COMP, prefix CBTIC).
class CbtesItemsCompRecord : public data::Record {
public:
  explicit CbtesItemsCompRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Trans{this, "Id_Trans"};
  data::ShortField Item{this, "Item"};
  data::ShortField Item_Comp{this, "Item_Comp"};
  data::CStringField Id_Producto{this, "Id_Producto", 15};
  data::DecimalField Cantidad{this, "Cantidad", 13, 4};

  // Extends the voucher item's own key (Id_Trans, Item) by one level: 7, 2, 1 is the first
  // component of item 2 of voucher 7.
  data::Key PORID{this, "PORID", {Id_Trans, Item, Item_Comp}, data::Key::Primary};
};

extern const data::FileDecl CBTES_ITEMS_COMP;
extern thread_local CbtesItemsCompRecord CBTIC;

}  // namespace kantova::dictionary
