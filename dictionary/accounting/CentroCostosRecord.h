#pragma once

#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/StringField.h"

namespace kantova::dictionary {

/// A cost centre of the accounting library (CENTRO_COSTOS, prefix CEN), which
/// clients, products and journal lines name by its code.
class CentroCostosRecord : public data::Record {
public:
  explicit CentroCostosRecord(const data::FileDecl& file) : Record(file) {}

  data::StringField ID_CENTRO_COSTO{this, "ID_CENTRO_COSTO", 10};
  data::StringField DESCRIPCION{this, "DESCRIPCION", 50};

  data::Key PORID{this, "PORID", {ID_CENTRO_COSTO}, data::Key::Primary};
  data::Key PORDES{this, "PORDES", {DESCRIPCION}};
};

extern const data::FileDecl CENTRO_COSTOS;
extern thread_local CentroCostosRecord CEN;

}  // namespace kantova::dictionary
