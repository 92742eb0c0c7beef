/*
 * Lays out a product VAT rate row, its two keys and the per-thread buffer that holds it.
 */
#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"

namespace kantova::company {

/// A VAT rate that products carry (PRODUCTOS_TASAIVA, prefix PIVA), with its
/// percentage.
class ProductosTasaIvaRecord : public data::Record {
public:
  explicit ProductosTasaIvaRecord(const data::FileDecl& file) : Record(file) {}

  // Not the ID_IVA of IvaRecord, which identifies a VAT category: the same code in both tables
  // means different things.
  data::CStringField ID_IVA{this, "ID_IVA", 4};
  data::CStringField DESCRIPCION{this, "DESCRIPCION", 36};
  data::DecimalField PORC1{this, "PORC1", 7, 4};

  data::Key PORID{this, "PORID", {ID_IVA}, data::Key::Primary};
  data::Key PORDESC{this, "PORDESC", {DESCRIPCION}};
};

extern const data::FileDecl PRODUCTOS_TASAIVA;
extern thread_local ProductosTasaIvaRecord PIVA;

}  // namespace kantova::company
