#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::company {

/// A printer of the installation (TAB_IMPRESORAS, prefix IMPRE): its number,
/// a description for people and the name the operating system knows it by.
class TabImpresorasRecord : public data::Record {
public:
  explicit TabImpresorasRecord(const data::FileDecl& file) : Record(file) {}

  data::ShortField ID_IMPRESORA{this, "ID_IMPRESORA"};
  data::CStringField DESCRIPCION{this, "DESCRIPCION", 61};
  data::CStringField NOMBRE_FISICO{this, "NOMBRE_FISICO", 255};

  data::Key PORID{this, "PORID", {ID_IMPRESORA}, data::Key::Primary};
  data::Key PORDESC{this, "PORDESC", {DESCRIPCION}};
};

extern const data::FileDecl TAB_IMPRESORAS;
extern thread_local TabImpresorasRecord IMPRE;

}  // namespace kantova::company
