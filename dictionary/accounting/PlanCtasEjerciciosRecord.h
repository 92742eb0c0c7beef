/*
 * Lays out the fiscal year record and declares its file and per-thread buffer; the fields and the
 * key receive the record's this pointer as they are constructed.
 */
#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DateField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"

namespace kantova::dictionary {

/// A fiscal year (PLAN_CTAS_EJERCICIOS, prefix PCEJE), from its first day
/// to its last.
class PlanCtasEjerciciosRecord : public data::Record {
public:
  explicit PlanCtasEjerciciosRecord(const data::FileDecl& file) : Record(file) {}

  // Charts of accounts carry this number in their own Id_Ejercicio.
  data::LongField Id_Ejercicio{this, "Id_Ejercicio"};
  data::CStringField Descripcion{this, "Descripcion", 51};
  data::DateField Fecha_Desde{this, "Fecha_Desde"};
  data::DateField Fecha_Hasta{this, "Fecha_Hasta"};

  // Declared after the field it refers to, because members are constructed in declaration order.
  data::Key PORID{this, "PORID", {Id_Ejercicio}, data::Key::Primary};
};

extern const data::FileDecl PLAN_CTAS_EJERCICIOS;
extern thread_local PlanCtasEjerciciosRecord PCEJE;

}  // namespace kantova::dictionary
