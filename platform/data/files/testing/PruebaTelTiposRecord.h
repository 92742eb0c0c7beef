#pragma once

#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/StringField.h"

namespace kantova::data::testing {

/// The platform tests' own code table (PRUEBA_TEL_TIPOS, prefix PTEL): a code
/// and a description, the shape of the lists, locators and edit-in-place
/// tests. Never part of the library.
class PruebaTelTiposRecord : public Record {
public:
  explicit PruebaTelTiposRecord(const FileDecl& file) : Record(file) {}

  StringField ID_TIPO_TEL{this, "ID_TIPO_TEL", 10};
  StringField DESCRIPCION{this, "DESCRIPCION", 50};

  Key PORID{this, "PORID", {ID_TIPO_TEL}, Key::Primary};
  Key PORDESCRIP{this, "PORDESCRIP", {DESCRIPCION}};
};

extern const FileDecl PRUEBA_TEL_TIPOS;
extern thread_local PruebaTelTiposRecord PTEL;

}  // namespace kantova::data::testing
