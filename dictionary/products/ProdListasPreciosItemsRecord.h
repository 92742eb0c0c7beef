#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DateField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::dictionary {

/// The price of a product in a price list (PROD_LISTAS_PRECIOS_ITEMS, prefix
/// PROLPI): its price in the currency `Id_Moneda`, from the day
/// `Fecha_Desde_D` (the date of its last update) until `Fecha_Hasta_D`; an
/// empty date leaves that end open. One row per list and product.
class ProdListasPreciosItemsRecord : public data::Record {
public:
  explicit ProdListasPreciosItemsRecord(const data::FileDecl& file) : Record(file) {}

  data::ShortField Id_Lista_Precio{this, "Id_Lista_Precio"};
  data::CStringField Id_Producto{this, "Id_Producto", 15};
  data::CStringField Id_Moneda{this, "Id_Moneda", 4};
  data::DecimalField Precio{this, "Precio", 17, 4};
  data::DateField Fecha_Desde_D{this, "Fecha_Desde_D"};
  data::DateField Fecha_Hasta_D{this, "Fecha_Hasta_D"};

  data::Key PorId{this, "PorId", {Id_Lista_Precio, Id_Producto}, data::Key::Primary};
  data::Key PorProd{this, "PorProd", {Id_Producto, Id_Lista_Precio}};
};

extern const data::FileDecl PROD_LISTAS_PRECIOS_ITEMS;
extern thread_local ProdListasPreciosItemsRecord PROLPI;

}  // namespace kantova::dictionary
