/*
 * Lays out the chart of accounts record, keyed by its number alone, and declares its file and
 * per-thread buffer.
 */
#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"

namespace kantova::dictionary {

/// A chart of accounts (PLAN_CTAS, prefix PCTA), valid for one fiscal
/// year.
class PlanCtasRecord : public data::Record {
public:
  explicit PlanCtasRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Plan_Cta{this, "Id_Plan_Cta"};
  data::CStringField Descripcion{this, "Descripcion", 51};
  // The fiscal year's number in PLAN_CTAS_EJERCICIOS; in the demo rows chart 2 holds 2026 here.
  data::LongField Id_Ejercicio{this, "Id_Ejercicio"};

  data::Key PORID{this, "PORID", {Id_Plan_Cta}, data::Key::Primary};
};

extern const data::FileDecl PLAN_CTAS;
extern thread_local PlanCtasRecord PCTA;

}  // namespace kantova::dictionary
