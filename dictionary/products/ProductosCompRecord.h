#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"

namespace kantova::dictionary {

/// One component of a product made of others (PRODUCTOS_COMP, prefix PCOM):
/// the product, the product it contains and how many of it. Price formulas
/// read it by its labels ("PCOM:Cantidad").
class ProductosCompRecord : public data::Record {
public:
  explicit ProductosCompRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField Id_Producto{this, "Id_Producto", 15};
  data::CStringField Id_Producto_Comp{this, "Id_Producto_Comp", 15};
  data::DecimalField Cantidad{this, "Cantidad", 13, 4};

  data::Key PORID{this, "PORID", {Id_Producto, Id_Producto_Comp}, data::Key::Primary};
};

extern const data::FileDecl PRODUCTOS_COMP;
extern thread_local ProductosCompRecord PCOM;

}  // namespace kantova::dictionary
