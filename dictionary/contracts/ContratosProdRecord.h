#pragma once

#include "dictionary/contracts/ContratosRecord.h"
#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/MemoField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::dictionary {

/// The items of a contract, the products it bills (CONTRATOS_PROD, prefix
/// CONTP; the second definition CONTRATOS_PROD2, prefix CONTP2, reads the same
/// table into a buffer of its own). Items are numbered 1 to n in list order.
class ContratosProdRecord : public data::Record {
 public:
  explicit ContratosProdRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Prod_Familia_Sala{this, "Id_Prod_Familia_Sala"};
  data::LongField Id_Contrato{this, "Id_Contrato"};
  data::ShortField Item{this, "Item"};
  data::CStringField Id_Producto{this, "Id_Producto", 15};
  data::DecimalField Cantidad{this, "Cantidad", 13, 4};
  data::DecimalField Precio{this, "Precio", 13, 4};
  data::MemoField Precio_Formula{this, "Precio_Formula", 10000};
  data::ShortField Cant_Cuotas{this, "Cant_Cuotas"};
  data::DecimalField Cant_Includ{this, "Cant_Includ", 13, 4};
  data::ByteField Flag_Facturable{this, "Flag_Facturable"};
  data::MemoField Observa_Fact{this, "Observa_Fact", 5000};
  data::ByteField Flag_No_Bonificable{this, "Flag_No_Bonificable"};

  data::Key PORID{this, "PORID", {Id_Contrato, Item}, data::Key::Primary};
  data::Key PORPRO{this, "PORPRO", {Id_Producto, Id_Contrato, Item}};
};

extern const data::FileDecl CONTRATOS_PROD;
extern const data::FileDecl CONTRATOS_PROD2;
extern thread_local ContratosProdRecord CONTP;
extern thread_local ContratosProdRecord CONTP2;

}  // namespace kantova::dictionary
