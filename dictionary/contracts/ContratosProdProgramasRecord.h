/*
 * Lays out a service programme: the contract, product and item it belongs to, its kind, and how
 * many services it has. Its schedule rows hang from Id_Cpp.
 */
#pragma once

#include "dictionary/contracts/ContratosRecord.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/MemoField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::dictionary {

/// A service programme of a contract's item (CONTRATOS_PROD_PROGRAMAS, prefix
/// CONPP): "D" daily, "S" weekly, "M" monthly, "A" yearly, "P" one-off.
class ContratosProdProgramasRecord : public data::Record {
 public:
  explicit ContratosProdProgramasRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Cpp{this, "Id_Cpp"};
  data::LongField Id_Contrato{this, "Id_Contrato"};
  data::CStringField Id_Producto{this, "Id_Producto", 15};
  data::ShortField Item{this, "Item"};
  data::ShortField Cant_Servicios{this, "Cant_Servicios"};
  data::CStringField Tipo{this, "Tipo", 2};
  data::LongField Duracion{this, "Duracion"};
  data::MemoField Nota{this, "Nota", 5000};

  // Id_Cpp alone identifies a programme, so a schedule row needs no other column to find it.
  data::Key PORID{this, "PORID", {Id_Cpp}, data::Key::Primary};
  // The columns go from wide to narrow: Id_Contrato alone covers a contract's programmes, and
  // adding Id_Producto and Item narrows them to one item's.
  data::Key PORCONT{this, "PORCONT", {Id_Contrato, Id_Producto, Item}};
};

extern const data::FileDecl CONTRATOS_PROD_PROGRAMAS;
extern thread_local ContratosProdProgramasRecord CONPP;

}  // namespace kantova::dictionary
