/*
 * Lays out a lot identified by a text code, with keys for listing lots by date, description or
 * type, and announces three declarations with their per-thread buffers.
 */
#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DateField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"
#include "platform/data/dict/TimeField.h"

namespace kantova::dictionary {

/// A voucher lot (CBTES_LOTES, prefix CBTL; further definitions CBTL2 and
/// CBTL3): a batch of vouchers made together, with its date, the period it
/// covers (Fecha_Desde to Fecha_Hasta) and its totals.
class CbtesLotesRecord : public data::Record {
public:
  explicit CbtesLotesRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField Lote{this, "Lote", 21};
  data::DateField Fecha_D{this, "Fecha_D"};
  data::TimeField Fecha_T{this, "Fecha_T"};
  data::CStringField Descripcion{this, "Descripcion", 51};
  data::DateField Fecha_Desde_D{this, "Fecha_Desde_D"};
  data::TimeField Fecha_Desde_T{this, "Fecha_Desde_T"};
  data::DateField Fecha_Hasta_D{this, "Fecha_Hasta_D"};
  data::TimeField Fecha_Hasta_T{this, "Fecha_Hasta_T"};
  data::DecimalField Cantidad{this, "Cantidad", 13, 2};
  data::DecimalField Importe{this, "Importe", 15, 2};
  data::ShortField Id_Lote_Tipo{this, "Id_Lote_Tipo"};

  // The lot's code is the primary key, so there is no separate number and no two lots share a
  // code.
  data::Key PORLOTE{this, "PORLOTE", {Lote}, data::Key::Primary};
  // Uses the date without Fecha_T, so lots made at 9:00 and 15:00 on the same day are equal under
  // this key.
  data::Key PORFEC{this, "PORFEC", {Fecha_D}};
  data::Key PORDESFECLOT{this, "PORDESFECLOT", {Descripcion, Fecha_D, Lote}};
  // Groups by type, then by day, then by code. Its leading Id_Lote_Tipo lets the parent links in
  // the .cpp use it to find the lots of a type.
  data::Key PORTIPFECLOT{this, "PORTIPFECLOT", {Id_Lote_Tipo, Fecha_D, Lote}};
};

extern const data::FileDecl CBTES_LOTES;
extern const data::FileDecl CBTES_LOTES2;
extern const data::FileDecl CBTES_LOTES3;
extern thread_local CbtesLotesRecord CBTL;
extern thread_local CbtesLotesRecord CBTL2;
extern thread_local CbtesLotesRecord CBTL3;

}  // namespace kantova::dictionary
