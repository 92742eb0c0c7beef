/*
 * Declares the record of a voucher's rating, a number with a remark, along with its file
 * declaration and per-thread buffer.
 */
#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::dictionary {

/// A quality rating of a voucher (CBTES_CALIFICA_ISO, prefix CBTISO).
class CbtesCalificaIsoRecord : public data::Record {
public:
  explicit CbtesCalificaIsoRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Trans{this, "Id_Trans"};
  data::ShortField Item{this, "Item"};
  data::ShortField Calificacion{this, "Calificacion"};
  data::CStringField Observacion{this, "Observacion", 201};

  // The rating is not part of the key, so it can change without moving the row; Item lets one
  // voucher hold several ratings.
  data::Key PORID{this, "PORID", {Id_Trans, Item}, data::Key::Primary};
};

extern const data::FileDecl CBTES_CALIFICA_ISO;
extern thread_local CbtesCalificaIsoRecord CBTISO;

}  // namespace kantova::dictionary
