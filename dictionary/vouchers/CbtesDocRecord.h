#pragma once

#include "platform/data/dict/BlobField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DateField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"
#include "platform/data/dict/TimeField.h"

namespace kantova::dictionary {

/// A document attached to a voucher (CBTES_DOC, prefix CBTD): the file's
/// whole contents in Documento, its extension in upper case with its leading
/// point (".PDF"), a free description and a date. Extension_Icon is the list's
/// icon number; it is always 0.
class CbtesDocRecord : public data::Record {
public:
  explicit CbtesDocRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Trans{this, "Id_Trans"};
  data::ShortField Item{this, "Item"};
  data::CStringField Descripcion{this, "Descripcion", 101};
  data::DateField Fecha_D{this, "Fecha_D"};
  data::TimeField Fecha_T{this, "Fecha_T"};
  data::CStringField Extension{this, "Extension", 21};
  data::ShortField Extension_Icon{this, "Extension_Icon"};
  data::BlobField Documento{this, "Documento"};

  data::Key PORID{this, "PORID", {Id_Trans, Item}, data::Key::Primary};
};

extern const data::FileDecl CBTES_DOC;
extern thread_local CbtesDocRecord CBTD;

}  // namespace kantova::dictionary
