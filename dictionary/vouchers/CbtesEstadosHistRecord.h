/*
 * Lays out one row for each state a voucher has been in, with its reason, moment and user, and
 * announces the declaration and per-thread buffer.
 */
#pragma once

#include "platform/data/dict/DateField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"
#include "platform/data/dict/TimeField.h"

namespace kantova::dictionary {

/// A past state of a voucher (CBTES_ESTADOS_HIST, prefix CBTEH).
class CbtesEstadosHistRecord : public data::Record {
public:
  explicit CbtesEstadosHistRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Trans{this, "Id_Trans"};
  data::ShortField Item{this, "Item"};
  data::ShortField Id_Estado_Cbte{this, "Id_Estado_Cbte"};
  data::ShortField Id_Motivo_Estado{this, "Id_Motivo_Estado"};
  data::DateField Fecha_D{this, "Fecha_D"};
  data::TimeField Fecha_T{this, "Fecha_T"};
  data::ShortField Id_Usuario{this, "Id_Usuario"};

  // Item numbers the rows within a voucher, so the same state can appear twice: voucher 7 may hold
  // state 1 as item 1 and again as item 3.
  data::Key PORID{this, "PORID", {Id_Trans, Item}, data::Key::Primary};
};

extern const data::FileDecl CBTES_ESTADOS_HIST;
extern thread_local CbtesEstadosHistRecord CBTEH;

}  // namespace kantova::dictionary
