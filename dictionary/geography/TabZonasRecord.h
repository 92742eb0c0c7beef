/*
 * Lays out a zone row that can name another zone as its parent, which lets the table form a tree.
 * Both declarations share this layout.
 */
#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"

namespace kantova::data {

/// A zone (TAB_ZONAS, prefix TZON; second definition TAB_ZONAS2, TZON2).
class TabZonasRecord : public Record {
public:
  explicit TabZonasRecord(const FileDecl& file) : Record(file) {}

  CStringField ID_ZONA{this, "ID_ZONA", 6};
  CStringField DESCRIPCION{this, "DESCRIPCION", 51};
  // Holds another row's ID_ZONA, so its length has to change together with that field's.
  CStringField ID_ZONA_PADRE{this, "ID_ZONA_PADRE", 6};

  Key PORDESCRIP{this, "PORDESCRIP", {DESCRIPCION}};
  Key PORZONA{this, "PORZONA", {ID_ZONA}, Key::Primary};
};

extern const FileDecl TAB_ZONAS;
extern const FileDecl TAB_ZONAS2;
extern thread_local TabZonasRecord TZON;
extern thread_local TabZonasRecord TZON2;

}  // namespace kantova::data
