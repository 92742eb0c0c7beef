#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"

namespace kantova::dictionary {

/// A room a product may use (table Prod_Salas, prefix PSAL): one row per
/// product and room. The room picker reaches it only through SQL.
class ProdSalasRecord : public data::Record {
public:
  explicit ProdSalasRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField Id_Producto{this, "Id_Producto", 15};
  data::LongField Id_Prod_Familia_Sala{this, "Id_Prod_Familia_Sala"};

  data::Key PORPRODSALA{this, "PORPRODSALA", {Id_Producto, Id_Prod_Familia_Sala}, data::Key::Primary};
};

extern const data::FileDecl PROD_SALAS;
extern thread_local ProdSalasRecord PSAL;

}  // namespace kantova::dictionary
