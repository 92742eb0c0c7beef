/*
 * Lays out a phone type row as two text fields with a key on each.
 */
#pragma once

#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/StringField.h"

namespace kantova::data {

/// A phone type (TAB_TEL_TIPOS, prefix TTEL).
class TabTelTiposRecord : public Record {
public:
  explicit TabTelTiposRecord(const FileDecl& file) : Record(file) {}

  StringField ID_TIPO_TEL{this, "ID_TIPO_TEL", 10};
  StringField DESCRIPCION{this, "DESCRIPCION", 50};

  // The code identifies the row; the key on the description below is not marked primary.
  Key PORID{this, "PORID", {ID_TIPO_TEL}, Key::Primary};
  Key PORDESCRIP{this, "PORDESCRIP", {DESCRIPCION}};
};

extern const FileDecl TAB_TEL_TIPOS;
// A row placed here by one thread is not visible to another.
extern thread_local TabTelTiposRecord TTEL;

}  // namespace kantova::data
