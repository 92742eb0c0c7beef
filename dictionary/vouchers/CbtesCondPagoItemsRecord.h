/*
 * Lays out an item row as typed fields and one key, each tied to its record through this, and
 * announces the declaration and per-thread buffer that the .cpp defines.
 */
#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::dictionary {

/// An item of a payment condition (CBTES_COND_PAGO_ITEMS, prefix CBTCPI): a
/// bonus of Porc_Bonif percent for payment within Plazo_Bonif days.
class CbtesCondPagoItemsRecord : public data::Record {
public:
  explicit CbtesCondPagoItemsRecord(const data::FileDecl& file) : Record(file) {}

  data::ShortField Id_Cond_Pago{this, "Id_Cond_Pago"};
  data::ByteField Id_Cond_Pago_Item{this, "Id_Cond_Pago_Item"};
  data::CStringField Descripcion{this, "Descripcion", 51};
  data::LongField Plazo_Bonif{this, "Plazo_Bonif"};
  data::DecimalField Porc_Bonif{this, "Porc_Bonif", 9, 5};

  // Items are numbered within their condition, so conditions 1 and 2 can both have an item 1. The
  // key stays below the fields because members are built in declaration order and it refers to two
  // of them.
  data::Key PORID{this, "PORID", {Id_Cond_Pago, Id_Cond_Pago_Item}, data::Key::Primary};
};

extern const data::FileDecl CBTES_COND_PAGO_ITEMS;
extern thread_local CbtesCondPagoItemsRecord CBTCPI;

}  // namespace kantova::dictionary
