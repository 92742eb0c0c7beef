#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::dictionary {

/// A client's own price of a product (PROD_CLI_PRECIOS, prefix PROCP): the
/// price list it was taken from, its currency and the price.
class ProdCliPreciosRecord : public data::Record {
 public:
  explicit ProdCliPreciosRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Cliente{this, "Id_Cliente"};
  data::CStringField Id_Producto{this, "Id_Producto", 15};
  data::ShortField Id_Lista_Precio{this, "Id_Lista_Precio"};
  data::CStringField Id_Moneda{this, "Id_Moneda", 4};
  data::DecimalField Precio{this, "Precio", 13, 4};

  data::Key PORID{this, "PORID", {Id_Cliente, Id_Producto}, data::Key::Primary};
  data::Key PORPRODUCTO{this, "PORPRODUCTO", {Id_Producto, Id_Cliente}};
};

extern const data::FileDecl PROD_CLI_PRECIOS;
extern thread_local ProdCliPreciosRecord PROCP;

}  // namespace kantova::dictionary
