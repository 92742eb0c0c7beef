/*
 * Declares the record of a voucher's bar code, along with its file declaration and per-thread
 * buffer.
 */
#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::dictionary {

/// A bar code printed on a voucher (CBTES_CBARRAS, prefix CBTCB).
class CbtesCBarrasRecord : public data::Record {
public:
  explicit CbtesCBarrasRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Trans{this, "Id_Trans"};
  data::ShortField Item{this, "Item"};
  data::CStringField Codigo_Barras{this, "Codigo_Barras", 101};

  // Item lets one voucher carry several codes. The code itself is in no key, so none of them
  // supports a search by bar code.
  data::Key PORID{this, "PORID", {Id_Trans, Item}, data::Key::Primary};
};

extern const data::FileDecl CBTES_CBARRAS;
extern thread_local CbtesCBarrasRecord CBTCB;

}  // namespace kantova::dictionary
