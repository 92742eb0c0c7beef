#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/StringField.h"

namespace kantova::dictionary {

/// A label attached to a product (PRODUCTOS_ETIQUETAS, prefix PETIQ): the
/// product, the label, a type code (blank-padded; lists show its first
/// character) and a note. A product carries each label once.
class ProductosEtiquetasRecord : public data::Record {
public:
  explicit ProductosEtiquetasRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField Id_Producto{this, "Id_Producto", 15};
  data::CStringField Id_Etiqueta{this, "Id_Etiqueta", 51};
  data::StringField Tipo{this, "Tipo", 20};
  data::CStringField Nota{this, "Nota", 5000};

  data::Key PORPRODUCTO{this, "PORPRODUCTO", {Id_Producto, Id_Etiqueta}, data::Key::Primary};
  /// Label-code order.
  data::Key PORCOD{this, "PORCOD", {Id_Etiqueta}};
};

extern const data::FileDecl PRODUCTOS_ETIQUETAS;
extern thread_local ProductosEtiquetasRecord PETIQ;

}  // namespace kantova::dictionary
