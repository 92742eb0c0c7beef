/*
 * Lays out a change as free text with its moment and user, numbered within the voucher, and
 * announces the declaration and per-thread buffer that the .cpp defines.
 */
#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DateField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"
#include "platform/data/dict/TimeField.h"

namespace kantova::dictionary {

/// A change recorded on a voucher (CBTES_HIST, prefix CBTH).
class CbtesHistRecord : public data::Record {
public:
  explicit CbtesHistRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Trans{this, "Id_Trans"};
  data::ShortField Item{this, "Item"};
  data::DateField Fecha_D{this, "Fecha_D"};
  data::TimeField Fecha_T{this, "Fecha_T"};
  data::ShortField Id_Usuario{this, "Id_Usuario"};
  data::CStringField Descripcion{this, "Descripcion", 201};

  // Both parts are needed: Item restarts for each voucher, so it identifies a change only together
  // with Id_Trans.
  data::Key PORID{this, "PORID", {Id_Trans, Item}, data::Key::Primary};
};

extern const data::FileDecl CBTES_HIST;
extern thread_local CbtesHistRecord CBTH;

}  // namespace kantova::dictionary
