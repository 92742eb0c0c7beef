/*
 * Describes a voucher's withholdings as numbered rows, each with its type, the base it was worked
 * out on and the amount withheld.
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

/// A withholding of a voucher (CBTES_RETEN, prefix CBTRET).
class CbtesRetenRecord : public data::Record {
public:
  explicit CbtesRetenRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Trans{this, "Id_Trans"};
  data::ShortField Item{this, "Item"};
  data::CStringField Id_Reten_Tipo{this, "Id_Reten_Tipo", 11};
  data::DecimalField Base_Imponible{this, "Base_Imponible", 15, 2};
  data::DecimalField Importe{this, "Importe", 15, 2};

  // Item lets one voucher carry several withholdings, and the pair must be unique. Keys stay below
  // the fields they list, because members are initialised in declaration order.
  data::Key PORID{this, "PORID", {Id_Trans, Item}, data::Key::Primary};
};

extern const data::FileDecl CBTES_RETEN;
extern thread_local CbtesRetenRecord CBTRET;

}  // namespace kantova::dictionary
