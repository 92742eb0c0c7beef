#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DateField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"
#include "platform/data/dict/TimeField.h"

namespace kantova::dictionary {

/// A timetable slot of a product family (PROD_FAMILIAS_HORARIOS, prefix
/// PFHOR): its weekday (0 Sunday to 6 Saturday), capacity and hours, the time
/// parts of Hora_Desde and Hora_Hasta.
class ProdFamiliasHorariosRecord : public data::Record {
public:
  explicit ProdFamiliasHorariosRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Prod_Familia_Horario{this, "Id_Prod_Familia_Horario"};
  data::LongField Id_Familia{this, "Id_Familia"};
  data::CStringField Descripcion{this, "Descripcion", 101};
  data::ByteField Dia{this, "Dia"};
  data::ShortField Cupo{this, "Cupo"};
  data::DateField Hora_Desde_D{this, "Hora_Desde_D"};
  data::TimeField Hora_Desde_T{this, "Hora_Desde_T"};
  data::DateField Hora_Hasta_D{this, "Hora_Hasta_D"};
  data::TimeField Hora_Hasta_T{this, "Hora_Hasta_T"};
  data::ByteField Activo{this, "Activo"};

  data::Key PORID{this, "PORID", {Id_Prod_Familia_Horario}, data::Key::Primary};
  data::Key PORFAMILIA{this, "PORFAMILIA", {Id_Familia, Dia, Id_Prod_Familia_Horario}};
  /// The week's order: weekday, then start time.
  data::Key PORDIA{this, "PORDIA", {Dia, Hora_Desde_T, Id_Prod_Familia_Horario}};
};

extern const data::FileDecl PROD_FAMILIAS_HORARIOS;
extern thread_local ProdFamiliasHorariosRecord PFHOR;

}  // namespace kantova::dictionary
