#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/StringField.h"

namespace kantova::dictionary {

/// A label that can be attached to products (TAB_ETIQUETAS, prefix ETI). Its
/// text is a blank-padded field of 101 characters.
class TabEtiquetasRecord : public data::Record {
public:
  explicit TabEtiquetasRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField Id_Etiqueta{this, "Id_Etiqueta", 51};
  data::StringField Descripcion{this, "Descripcion", 101};

  data::Key PORID{this, "PORID", {Id_Etiqueta}, data::Key::Primary};
  data::Key PORDESC{this, "PORDESC", {Descripcion}};
};

extern const data::FileDecl TAB_ETIQUETAS;
extern thread_local TabEtiquetasRecord ETI;

}  // namespace kantova::dictionary
