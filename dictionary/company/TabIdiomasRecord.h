#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"

namespace kantova::company {

/// A language the suite can be shown in (TAB_IDIOMAS, prefix TIDI); its
/// number is the one the screen-text translations are keyed by.
class TabIdiomasRecord : public data::Record {
public:
  explicit TabIdiomasRecord(const data::FileDecl& file) : Record(file) {}

  data::ByteField ID_IDIOMA{this, "ID_IDIOMA"};
  data::CStringField DESCRIPCION{this, "DESCRIPCION", 51};

  /// The table's own key; the picker lists by description only.
  data::Key PORID{this, "PORID", {ID_IDIOMA}, data::Key::Primary};
  data::Key PORDES{this, "PORDES", {DESCRIPCION}};
};

extern const data::FileDecl TAB_IDIOMAS;
extern thread_local TabIdiomasRecord TIDI;

}  // namespace kantova::company
