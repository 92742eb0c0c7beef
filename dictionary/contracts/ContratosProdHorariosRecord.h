#pragma once

#include "dictionary/contracts/ContratosRecord.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::dictionary {

/// A timetable slot chosen for a contract's item (CONTRATOS_PROD_HORARIOS,
/// prefix CONPROHOR). The row's identity, Id_Contrato_Prod_Horario, is drawn
/// by the database when a row is inserted without it.
class ContratosProdHorariosRecord : public data::Record {
 public:
  explicit ContratosProdHorariosRecord(const data::FileDecl& file) : Record(file) {}

  data::ShortField Item{this, "Item"};
  data::LongField Id_Prod_Familia_Horario{this, "Id_Prod_Familia_Horario"};
  data::LongField Id_Contrato_Prod_Horario{this, "Id_Contrato_Prod_Horario"};
  data::LongField Id_Contrato{this, "Id_Contrato"};

  data::Key PORID{this, "PORID", {Id_Contrato_Prod_Horario}, data::Key::Primary};
  data::Key PORCONT{this, "PORCONT", {Id_Contrato, Item, Id_Prod_Familia_Horario}};
};

extern const data::FileDecl CONTRATOS_PROD_HORARIOS;
extern thread_local ContratosProdHorariosRecord CONPROHOR;

}  // namespace kantova::dictionary
