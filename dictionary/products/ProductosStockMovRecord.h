#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DateField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"

namespace kantova::dictionary {

/// A stock movement of a product (PRODUCTOS_STOCK_MOV, prefix PSTK), the
/// ledger the data library's stock functions add up: Tipo "S" moves the
/// stock of a depot (positive in, negative out), "P" is a quantity on a
/// pending sales order, "O" a quantity on a purchase order. A movement
/// belongs to a physical depot and one of its locations.
class ProductosStockMovRecord : public data::Record {
public:
  explicit ProductosStockMovRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Movimiento{this, "Id_Movimiento"};
  data::CStringField Id_Producto{this, "Id_Producto", 15};
  data::DateField Fecha{this, "Fecha"};
  data::CStringField Tipo{this, "Tipo", 2};
  data::CStringField Id_Deposito_Fisico{this, "Id_Deposito_Fisico", 4};
  data::CStringField Id_Deposito_Log{this, "Id_Deposito_Log", 4};
  data::DecimalField Cantidad{this, "Cantidad", 15, 2};
  data::CStringField Comprobante{this, "Comprobante", 31};

  data::Key PORID{this, "PORID", {Id_Movimiento}, data::Key::Primary};
  data::Key PORPRODUCTO{this, "PORPRODUCTO", {Id_Producto, Tipo, Fecha}};
};

extern const data::FileDecl PRODUCTOS_STOCK_MOV;
extern thread_local ProductosStockMovRecord PSTK;

}  // namespace kantova::dictionary
