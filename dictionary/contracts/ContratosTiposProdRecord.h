#pragma once

#include "dictionary/contracts/ContratosTiposRecord.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::dictionary {

/// A product every contract of a type bills (CONTRATOS_TIPOS_PROD, prefix
/// CONTIPP), with its quantity; billing bills 0 as 1.
class ContratosTiposProdRecord : public data::Record {
 public:
  explicit ContratosTiposProdRecord(const data::FileDecl& file) : Record(file) {}

  data::ShortField Id_Tipo_Con{this, "Id_Tipo_Con"};
  data::CStringField Id_Producto{this, "Id_Producto", 15};
  data::DecimalField Cantidad{this, "Cantidad", 13, 4};

  data::Key PORID{this, "PORID", {Id_Tipo_Con, Id_Producto}, data::Key::Primary};
};

extern const data::FileDecl CONTRATOS_TIPOS_PROD;
extern thread_local ContratosTiposProdRecord CONTIPP;

}  // namespace kantova::dictionary
