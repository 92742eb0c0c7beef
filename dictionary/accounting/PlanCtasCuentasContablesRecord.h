#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DateField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/StringField.h"

namespace kantova::dictionary {

/// An account of the accounting library's chart of accounts
/// (PLAN_CTAS_CUENTAS_CONTABLES, prefix CTACONT; second definition
/// PLAN_CTAS_CUENTAS_CONTABLES2, CTACONT2). Records and journals name an
/// account by its alias number, which stays the same from one chart to the
/// next; the account an alias denotes at a date is the one whose validity
/// (FECHA_DESDE to FECHA_HASTA, either 0 for no bound) holds the date.
/// ID_PLAN_CTA is the chart the account belongs to; TIPO "+" and "-" mark
/// result accounts; FLAG_CC_REQ says a journal line on it needs a cost centre.
class PlanCtasCuentasContablesRecord : public data::Record {
public:
  explicit PlanCtasCuentasContablesRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField ID_CTA_CONTABLE{this, "ID_CTA_CONTABLE"};
  data::LongField ID_PLAN_CTA{this, "ID_PLAN_CTA"};
  data::DecimalField ID_ALIAS{this, "ID_ALIAS", 13, 0};
  data::StringField NRO_CTA_CONTABLE{this, "NRO_CTA_CONTABLE", 20};
  data::CStringField DESCRIPCION{this, "DESCRIPCION", 81};
  data::StringField TIPO{this, "TIPO", 1};
  data::ByteField FLAG_CC_REQ{this, "FLAG_CC_REQ"};
  data::DateField FECHA_DESDE{this, "FECHA_DESDE"};
  data::DateField FECHA_HASTA{this, "FECHA_HASTA"};

  data::Key PORID{this, "PORID", {ID_CTA_CONTABLE}, data::Key::Primary};
  data::Key PORALIAS{this, "PORALIAS", {ID_ALIAS}};
  data::Key PORNRO{this, "PORNRO", {NRO_CTA_CONTABLE}};
  data::Key PORDES{this, "PORDES", {DESCRIPCION}};
};

extern const data::FileDecl PLAN_CTAS_CUENTAS_CONTABLES;
extern const data::FileDecl PLAN_CTAS_CUENTAS_CONTABLES2;
extern thread_local PlanCtasCuentasContablesRecord CTACONT;
extern thread_local PlanCtasCuentasContablesRecord CTACONT2;

}  // namespace kantova::dictionary
