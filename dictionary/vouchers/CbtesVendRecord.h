/*
 * Describes how a voucher's commission is shared, one row per seller with that seller's
 * percentage.
 */
#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"

namespace kantova::dictionary {

/// A seller sharing a voucher (CBTES_VEND, prefix CBTV).
class CbtesVendRecord : public data::Record {
public:
  explicit CbtesVendRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Trans{this, "Id_Trans"};
  // The relation to VENDEDORES in CBTES_VEND links through this field's name string, so the two
  // must be changed together.
  data::CStringField Id_Vendedor{this, "Id_Vendedor", 11};
  data::DecimalField Porc_Comision{this, "Porc_Comision", 5, 2};

  // A seller can appear once per voucher.
  data::Key PORID{this, "PORID", {Id_Trans, Id_Vendedor}, data::Key::Primary};
};

extern const data::FileDecl CBTES_VEND;
extern thread_local CbtesVendRecord CBTV;

}  // namespace kantova::dictionary
