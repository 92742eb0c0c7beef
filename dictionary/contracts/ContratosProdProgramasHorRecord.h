/*
 * Lays out one schedule row of a service programme: the weekdays, the dates and hours, and a note.
 * A row carries no contract number; its contract is reached through the programme that Id_Cpp
 * names.
 */
#pragma once

#include "dictionary/contracts/ContratosProdProgramasRecord.h"
#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DateField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/MemoField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"
#include "platform/data/dict/TimeField.h"

namespace kantova::dictionary {

/// A schedule row of a service programme (CONTRATOS_PROD_PROGRAMAS_HOR, prefix
/// CPH): the dates of Desde and Hasta bound its validity, their times its hours.
class ContratosProdProgramasHorRecord : public data::Record {
 public:
  explicit ContratosProdProgramasHorRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Cpp{this, "Id_Cpp"};
  data::ShortField Item{this, "Item"};
  data::ByteField Lunes{this, "Lunes"};
  data::ByteField Martes{this, "Martes"};
  data::ByteField Miercoles{this, "Miercoles"};
  data::ByteField Jueves{this, "Jueves"};
  data::ByteField Viernes{this, "Viernes"};
  data::ByteField Sabado{this, "Sabado"};
  data::ByteField Domingo{this, "Domingo"};
  // The two pairs are not one continuous span. With Desde 1 March 09:00 and Hasta 30 June 11:00,
  // the row is valid from March to June and its hours are 09:00 to 11:00.
  data::DateField Desde_D{this, "Desde_D"};
  data::TimeField Desde_T{this, "Desde_T"};
  data::DateField Hasta_D{this, "Hasta_D"};
  data::TimeField Hasta_T{this, "Hasta_T"};
  data::ByteField Id_Mes_Tramo{this, "Id_Mes_Tramo"};
  data::CStringField Id_Vendedor{this, "Id_Vendedor", 11};
  data::MemoField Nota{this, "Nota", 5000};

  // Item tells apart the rows of one programme: programme 7 can hold (7, 1) and (7, 2) while
  // programme 8 has its own (8, 1).
  data::Key PORID{this, "PORID", {Id_Cpp, Item}, data::Key::Primary};
};

extern const data::FileDecl CONTRATOS_PROD_PROGRAMAS_HOR;
extern thread_local ContratosProdProgramasHorRecord CPH;

}  // namespace kantova::dictionary
