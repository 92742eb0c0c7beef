#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DateField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"
#include "platform/data/dict/TimeField.h"

namespace kantova::dictionary {

/// A journal line of a voucher (CBTES_CTAS_CONTABLES, prefix CBTCTA): an
/// amount on the debit or credit side of an account of the chart, dated, with
/// the summary journal entry it went into (0 = none yet).
class CbtesCtasContablesRecord : public data::Record {
public:
  explicit CbtesCtasContablesRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Trans{this, "Id_Trans"};
  data::ShortField Item{this, "Item"};
  data::LongField Id_Cta_Contable{this, "Id_Cta_Contable"};
  data::DateField Fecha_D{this, "Fecha_D"};
  data::TimeField Fecha_T{this, "Fecha_T"};
  data::DecimalField Debe{this, "Debe", 13, 2};
  data::DecimalField Haber{this, "Haber", 13, 2};
  data::CStringField Observacion{this, "Observacion", 101};
  data::CStringField Alias{this, "Alias", 21};
  data::LongField Id_Asiento{this, "Id_Asiento"};
  data::CStringField Id_Centro_Costo{this, "Id_Centro_Costo", 11};

  data::Key PORID{this, "PORID", {Id_Trans, Item}, data::Key::Primary};
  data::Key PORCUENTA{this, "PORCUENTA", {Id_Cta_Contable}};
};

extern const data::FileDecl CBTES_CTAS_CONTABLES;
extern thread_local CbtesCtasContablesRecord CBTCTA;

}  // namespace kantova::dictionary
